#pragma once
// A few threads that share out the parts of one job with the thread that hands it out. The frame's
// walk of the scene runs on them, while llvmpipe's own threads have nothing flushed to draw yet.
// Without threads (the browser build) the caller does every part itself.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace render {

class WorkerPool {
  public:
    // Threads beside the caller: this many, or none where there are no threads.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(threads_.size()); }

    // Calls work(part) once for each part in [0, parts), each part taken by whichever thread is free
    // first; the caller calls first() meanwhile, then takes parts too. Returns once every part is
    // done. Without threads: first(), then the parts in order.
    template <class First, class Work>
    void Run(int parts, First&& first, Work&& work) {
        using FirstCall = std::remove_reference_t<First>;
        using WorkCall = std::remove_reference_t<Work>;
        Run(
            parts, [](void* f) { (*static_cast<FirstCall*>(f))(); }, &first,
            [](void* w, int part) { (*static_cast<WorkCall*>(w))(part); }, &work);
    }
    template <class Work>
    void Run(int parts, Work&& work) {
        Run(
            parts, [] {}, work);
    }

  private:
    using Call = void (*)(void*, int);
    void Run(int parts, void (*first)(void*), void* firstWork, Call call, void* work);
    void Serve();
    void TakeParts();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    // The job, written under the mutex before `job_` moves on; read by a thread that saw it move.
    Call call_ = nullptr;
    void* work_ = nullptr;
    int parts_ = 0;
    std::atomic<int> next_{0};
    std::uint64_t job_ = 0;
    int inside_ = 0;  // threads taking parts of the job: the caller waits for them, not for sleepers
    bool stopping_ = false;
};

}  // namespace render
