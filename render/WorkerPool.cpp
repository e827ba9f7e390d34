#include "render/WorkerPool.h"

namespace render {

WorkerPool::WorkerPool(int threads) {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
#else
    (void)threads;
#endif
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Run(int parts, void (*first)(void*), void* firstWork, Call call, void* work) {
    if (threads_.empty() || parts <= 1) {
        first(firstWork);
        for (int part = 0; part < parts; ++part) call(work, part);
        return;
    }
    std::unique_lock lock(mutex_);
    // A thread that woke for the last job only after it was done may still be looking at it.
    idle_.wait(lock, [this] { return inside_ == 0; });
    call_ = call;
    work_ = work;
    parts_ = parts;
    next_.store(0, std::memory_order_relaxed);
    ++job_;
    lock.unlock();
    wake_.notify_all();
    first(firstWork);
    TakeParts();
    // Threads still asleep will find every part taken; those taking parts must finish them.
    lock.lock();
    idle_.wait(lock, [this] { return inside_ == 0; });
}

void WorkerPool::TakeParts() {
    for (int part; (part = next_.fetch_add(1, std::memory_order_relaxed)) < parts_;) call_(work_, part);
}

void WorkerPool::Serve() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
        if (stopping_) return;
        seen = job_;
        ++inside_;
        lock.unlock();
        TakeParts();
        lock.lock();
        if (--inside_ == 0) idle_.notify_one();
    }
}

}  // namespace render
