#include "engine/tasks/Background.h"

#include "engine/core/Shared.h"
#include "engine/scene/Application.h"
#include "engine/tasks/WorkerThreads.h"

namespace Engine::Background {
namespace {

/// Two, so that one long page does not hold up everything behind it.
struct Workers {
    WorkerThreads threads{2};
};

}  // namespace

void Detail::Start(std::shared_ptr<Job> job) {
    Shared<Workers>().threads.Add([job = std::move(job)] {
        job->work();
        job->work = nullptr;
        job->done.store(true, std::memory_order_release);
        job->done.notify_all();
    });
}

bool Detail::IsDone(Job& job) {
    if (Application::Current().Settings().seed) job.done.wait(false, std::memory_order_acquire);
    return job.done.load(std::memory_order_acquire);
}

}  // namespace Engine::Background
