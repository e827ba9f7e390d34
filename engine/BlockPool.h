#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Keeps freed memory blocks by size and hands them out again, so a container that keeps gaining and
// losing nodes stops reaching the heap once it has grown. Blocks go back to the heap only when the
// pool goes; a pool serves one thread. (The browser's C++ library has no memory resources.)
class BlockPool {
  public:
    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    void* Allocate(std::size_t bytes);
    void Deallocate(void* block, std::size_t bytes) noexcept;

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        std::size_t bytes;
        FreeBlock* free;
        std::size_t made = 0;  // blocks taken from the heap
    };
    // Larger blocks (a container's bucket array) are rare and go straight to the heap.
    static constexpr std::size_t kLargestPooled = 4096;

    SizeClass& ClassOf(std::size_t bytes);

    // Sizes are rounded to a few classes (16-byte steps, then powers of two), so a short list beats
    // any lookup structure.
    std::vector<SizeClass> classes_;
};

// A standard allocator drawing from a BlockPool; copies share the pool and compare equal when they do.
template <class T>
class BlockAllocator {
  public:
    using value_type = T;

    // Implicit, so a container is made from its pool: `map{pool}`.
    BlockAllocator(BlockPool& pool) noexcept : pool_(&pool) {}
    template <class U>
    BlockAllocator(const BlockAllocator<U>& other) noexcept : pool_(other.pool_) {}

    T* allocate(std::size_t n) { return static_cast<T*>(pool_->Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { pool_->Deallocate(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const BlockAllocator<U>& other) const noexcept {
        return pool_ == other.pool_;
    }

  private:
    template <class U>
    friend class BlockAllocator;
    BlockPool* pool_;
};

template <class Key, class Value, class Hash = std::hash<Key>>
using PooledUnorderedMap =
    std::unordered_map<Key, Value, Hash, std::equal_to<Key>, BlockAllocator<std::pair<const Key, Value>>>;

template <class Key, class Hash = std::hash<Key>>
using PooledUnorderedSet = std::unordered_set<Key, Hash, std::equal_to<Key>, BlockAllocator<Key>>;

template <class T>
using PooledVector = std::vector<T, BlockAllocator<T>>;

}  // namespace engine
