/*
 * Runs queued jobs on threads that the first `Add` starts and the destructor joins; one lock
 * guards the queue and the stop flag.
 */
#include "engine/tasks/WorkerThreads.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Engine {

WorkerThreads::~WorkerThreads() {
    {
        const std::scoped_lock guard(lock);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerThreads::Add(std::function<void()> job) {
    {
        const std::scoped_lock guard(lock);
        while (static_cast<int>(threads.size()) < count) threads.emplace_back([this] { Serve(); });
        queue.push_back(std::move(job));
    }
    wake.notify_one();
}

void WorkerThreads::Serve() {
    // On Linux a thread id here affects this thread alone; a refusal is ignored and the jobs still
    // run.
    if (niceness > 0) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness);
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock guard(lock);
            wake.wait(guard, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            job = std::move(queue.front());
            queue.pop_front();
        }
        // Runs unlocked, so that other threads can take jobs meanwhile; an exception leaving the
        // job would end the program.
        job();
    }
}

}  // namespace Engine
