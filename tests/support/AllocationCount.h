#pragma once
// Counts the heap allocations made while a window is open. Replaces the program's global
// operator new and delete, so exactly one file of a program includes it.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace testing_support {

struct AllocationCount {
    static inline long made = 0;
    static inline bool counting = false;
    // Called for each counted allocation (a benchmark prints where it came from).
    static inline void (*onCounted)(std::size_t size) = nullptr;

    static void Open() { counting = true; }
    static void Close() { counting = false; }
};

inline void* CountedAllocate(std::size_t size, std::size_t alignment = 0) {
    if (AllocationCount::counting) {
        ++AllocationCount::made;
        if (auto* hook = AllocationCount::onCounted) {
            AllocationCount::counting = false;  // the hook may allocate
            hook(size);
            AllocationCount::counting = true;
        }
    }
    if (size == 0) size = 1;
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    return p;
}

}  // namespace testing_support

// malloc behind new and free behind delete are a matched pair; the compiler sees only free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (void* p = testing_support::CountedAllocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = testing_support::CountedAllocate(size, static_cast<std::size_t>(alignment))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return testing_support::CountedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return testing_support::CountedAllocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
