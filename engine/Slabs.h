#pragma once
// Memory for behaviours, in slabs by size: behaviours made one after another lie side by side, so a
// hook pass over thousands of them streams through memory instead of jumping between objects
// allocated among everything else. Behaviours the passes will not visit when made (those without
// per-frame hooks, those made on an inactive object) fill slabs of their own, so they do not stand
// between those the passes visit. A freed block serves the next behaviour of its size, of either
// kind; slabs live as long as the program. Under AddressSanitizer every block comes from the heap, so it
// still sees each one.
#include <cstddef>

namespace engine::detail {

void* AllocateBehaviour(std::size_t bytes, bool idle = false);
void FreeBehaviour(void* block, std::size_t bytes) noexcept;
// False under AddressSanitizer, where every block comes from the heap.
bool BlocksInSlabs();

// While one stands, the behaviours made on this thread go to the slabs of those the passes will not
// visit; a second one nested in it may say otherwise.
class IdleBehaviours {
  public:
    explicit IdleBehaviours(bool idle) : was_(idle_) { idle_ = idle; }
    ~IdleBehaviours() { idle_ = was_; }
    IdleBehaviours(const IdleBehaviours&) = delete;
    IdleBehaviours& operator=(const IdleBehaviours&) = delete;
    static bool active() { return idle_; }

  private:
    bool was_;
    static thread_local bool idle_;
};

}  // namespace engine::detail
