#include "engine/BlockPool.h"

#include <algorithm>
#include <bit>
#include <new>

namespace engine {

namespace {
// Every block can hold a free-list link and keeps the alignment operator new gives; past 256 bytes
// the classes double, so vectors of many lengths share a few of them.
constexpr std::size_t RoundedSize(std::size_t bytes) {
    constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    if (bytes > 256) return std::bit_ceil(bytes);
    return bytes == 0 ? kStep : (bytes + kStep - 1) / kStep * kStep;
}
}  // namespace

BlockPool::~BlockPool() {
    for (SizeClass& sizeClass : classes_) {
        while (FreeBlock* block = sizeClass.free) {
            sizeClass.free = block->next;
            ::operator delete(block);
        }
    }
}

BlockPool::SizeClass& BlockPool::ClassOf(std::size_t bytes) {
    for (SizeClass& sizeClass : classes_)
        if (sizeClass.bytes == bytes) return sizeClass;
    classes_.push_back({bytes, nullptr, 0});
    return classes_.back();
}

void* BlockPool::Allocate(std::size_t bytes) {
    bytes = RoundedSize(bytes);
    if (bytes > kLargestPooled) return ::operator new(bytes);
    SizeClass& sizeClass = ClassOf(bytes);
    if (!sizeClass.free) {
        // As many again as the class has made (up to a cap), so a container that keeps growing
        // reaches the heap in a few steps, not at each new node.
        constexpr std::size_t kMostAtOnce = 64;
        const std::size_t more = std::clamp<std::size_t>(sizeClass.made, 1, kMostAtOnce);
        for (std::size_t i = 0; i < more; ++i)
            sizeClass.free = new (::operator new(bytes)) FreeBlock{sizeClass.free};
        sizeClass.made += more;
    }
    FreeBlock* block = sizeClass.free;
    sizeClass.free = block->next;
    return block;
}

void BlockPool::Deallocate(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    bytes = RoundedSize(bytes);
    if (bytes > kLargestPooled) return ::operator delete(block);
    // The size was seen when the block was handed out, so its class exists and this cannot allocate.
    SizeClass& sizeClass = ClassOf(bytes);
    sizeClass.free = new (block) FreeBlock{sizeClass.free};
}

}  // namespace engine
