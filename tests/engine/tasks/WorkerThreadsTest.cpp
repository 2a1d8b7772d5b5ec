#include "engine/tasks/WorkerThreads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

#include <gmock/gmock.h>

namespace {

using namespace Engine;

// However many jobs there are, no more run at once than there are threads, each below the frame's share.
TEST(WorkerThreads, RunNoMoreJobsAtOnceThanThereAreThreadsAndBelowTheFramesShare) {
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    std::atomic<int> finished = 0;
    std::atomic<bool> released = false;
    std::atomic<int> niceness = 0;
    {
        WorkerThreads threads(2, 7);
        for (int job = 0; job < 6; ++job) {
            threads.Add([&] {
                niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
                const int now = ++running;
                for (int seen = most; seen < now && !most.compare_exchange_weak(seen, now);) {
                }
                while (!released) std::this_thread::yield();
                --running;
                ++finished;
            });
        }
        while (running < 2) std::this_thread::yield();
        // Time for a third thread to have taken a job, had there been one.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(most, 2);
        released = true;
        while (finished < 6) std::this_thread::yield();
    }
    EXPECT_EQ(most, 2);
    EXPECT_EQ(niceness, 7);
}

}  // namespace
