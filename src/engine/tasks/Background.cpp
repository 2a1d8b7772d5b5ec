#include "engine/tasks/Background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Application.h"

namespace Engine::Background {
namespace {

/// Two, so that one long page does not hold up everything behind it.
constexpr int kThreads = 2;

class Workers {
public:
    Workers() {
        for (int index = 0; index < kThreads; ++index) threads.emplace_back([this] { Serve(); });
    }
    Workers(const Workers&) = delete;
    /// Waits for the jobs that have begun; those still queued are dropped with their waiters.
    ~Workers() {
        {
            const std::scoped_lock guard(lock);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Add(std::shared_ptr<Detail::Job> job) {
        {
            const std::scoped_lock guard(lock);
            queue.push_back(std::move(job));
        }
        wake.notify_one();
    }

private:
    void Serve() {
        for (;;) {
            std::shared_ptr<Detail::Job> job;
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [this] { return stopping || !queue.empty(); });
                if (stopping) return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            job->work();
            job->work = nullptr;
            job->done.store(true, std::memory_order_release);
            job->done.notify_all();
        }
    }

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Detail::Job>> queue;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace

void Detail::Start(std::shared_ptr<Job> job) {
    Shared<Workers>().Add(std::move(job));
}

bool Detail::IsDone(Job& job) {
    if (Application::Current().Settings().seed) job.done.wait(false, std::memory_order_acquire);
    return job.done.load(std::memory_order_acquire);
}

}  // namespace Engine::Background
