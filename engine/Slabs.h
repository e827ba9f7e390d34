#pragma once
// Memory for behaviours, in slabs by size: behaviours made one after another lie side by side, so a
// hook pass over thousands of them streams through memory instead of jumping between objects
// allocated among everything else. A freed block serves the next behaviour of its size; slabs live
// as long as the program. Under AddressSanitizer every block comes from the heap, so it still sees
// each one.
#include <cstddef>

namespace engine::detail {

void* AllocateBehaviour(std::size_t bytes);
void FreeBehaviour(void* block, std::size_t bytes) noexcept;

}  // namespace engine::detail
