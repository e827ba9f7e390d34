#include "engine/Slabs.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SWELL_HEAP_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SWELL_HEAP_BLOCKS 1
#endif
#endif

namespace engine::detail {

namespace {
constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargest = 1024;  // larger behaviours are few and come from the heap
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};
// The unused rest of the newest slab of one kind.
struct Rest {
    char* next;
    char* end;
};
struct SizeClass {
    FreeBlock* free;
    Rest rest[2];  // for behaviours the passes visit, for the idle
};
// Plain data, set up before any code runs and never torn down: behaviours in static storage may
// be freed at the very end of the program.
SizeClass classes[kLargest / kStep];

std::size_t ClassIndex(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / kStep;
}
bool Pooled(std::size_t bytes) {
#ifdef SWELL_HEAP_BLOCKS
    (void)bytes;
    return false;
#else
    return bytes <= kLargest;
#endif
}
}  // namespace

thread_local bool IdleBehaviours::idle_ = false;

bool BlocksInSlabs() {
    return Pooled(1);
}

void* AllocateBehaviour(std::size_t bytes, bool idle) {
    if (!Pooled(bytes)) return ::operator new(bytes);
    SizeClass& sizeClass = classes[ClassIndex(bytes)];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    const std::size_t blockBytes = (ClassIndex(bytes) + 1) * kStep;
    Rest& rest = sizeClass.rest[idle ? 1 : 0];
    if (rest.next == rest.end) {
        rest.next = static_cast<char*>(::operator new(kSlabBytes / blockBytes * blockBytes));
        rest.end = rest.next + kSlabBytes / blockBytes * blockBytes;
    }
    void* block = rest.next;
    rest.next += blockBytes;
    return block;
}

void FreeBehaviour(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!Pooled(bytes)) return ::operator delete(block);
    SizeClass& sizeClass = classes[ClassIndex(bytes)];
    sizeClass.free = new (block) FreeBlock{sizeClass.free};
}

}  // namespace engine::detail
