/// A few threads that take jobs in the order they come, for work that must not hold a frame. The threads start with
/// the first job, so that a run that never gives one starts none, and they may run below the main thread's share.
///
///     WorkerThreads readers(2, 10);
///     readers.Add([file] { Read(file); });
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class WorkerThreads {
public:
    /// A niceness above 0 lets the frame go first wherever the system allows it.
    explicit WorkerThreads(int count, int niceness = 0) : count(count), niceness(niceness) {}
    WorkerThreads(const WorkerThreads&) = delete;
    /// Waits for the jobs that have begun; those still queued are dropped.
    ~WorkerThreads();

    void Add(std::function<void()> job);

private:
    void Serve();

    const int count;
    const int niceness;
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace Engine
