#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "render/WorkerPool.h"

namespace {

// Every part of every job is done exactly once, whatever the number of threads and of parts, and a
// job is over when Run returns: job after job, as frame after frame hands them out.
TEST(WorkerPool, DoesEveryPartOfEachJobOnceBeforeRunReturns) {
    for (const int threads : {0, 1, 3}) {
        render::WorkerPool pool(threads);
        for (const int parts : {0, 1, 2, 7, 64}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << parts << " parts");
            for (int job = 0; job < 200; ++job) {
                std::vector<std::atomic<int>> done(static_cast<std::size_t>(parts));
                pool.Run(parts, [&](int part) { done[static_cast<std::size_t>(part)].fetch_add(1); });
                int wrong = 0;
                for (const std::atomic<int>& d : done) wrong += d.load() != 1;
                ASSERT_EQ(wrong, 0) << "job " << job;
            }
        }
    }
}

// The caller's own work comes first and runs on the caller; the threads start on the parts
// meanwhile, so a part may wait for what the caller hands over.
TEST(WorkerPool, TheCallerDoesItsOwnWorkWhileTheThreadsTakeParts) {
    render::WorkerPool pool(3);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> handed{0};
    std::vector<int> seen(12, -1);
    bool firstOnCaller = false;
    pool.Run(
        12,
        [&] {
            firstOnCaller = std::this_thread::get_id() == caller;
            for (int i = 1; i <= 12; ++i) handed.store(i, std::memory_order_release);
        },
        [&](int part) {
            while (handed.load(std::memory_order_acquire) <= part) std::this_thread::yield();
            seen[static_cast<std::size_t>(part)] = part;
        });
    EXPECT_TRUE(firstOnCaller);
    for (int part = 0; part < 12; ++part) EXPECT_EQ(seen[static_cast<std::size_t>(part)], part);
}

}  // namespace
