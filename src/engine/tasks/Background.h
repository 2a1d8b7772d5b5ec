/// Work that would hold a frame, done on a thread beside the frame loop, which takes the result on a later frame. A run
/// with a seed waits for the work where it is taken, so that the same seed and calls give the same run.
///
///     const PageMarks marks = co_await Background::Run<PageMarks>([document] { return document->LayOut(); });
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/tasks/Wait.h"

namespace Engine::Background {

namespace Detail {

struct Job {
    std::function<void()> work;
    std::atomic<bool> done = false;
};

void Start(std::shared_ptr<Job> job);
/// In a run with a seed it waits until the job is done.
bool IsDone(Job& job);

}  // namespace Detail

/// `work` runs on another thread, and must share nothing with the frame while it runs. Its exception travels to the
/// await. Cancelling ends the wait, not the work, whose result is then dropped.
template <class T>
Task<T> Run(std::function<T()> work, CancellationToken token = {}) {
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
    };
    const auto outcome = std::make_shared<Outcome>();
    const auto job = std::make_shared<Detail::Job>();
    job->work = [work = std::move(work), outcome] {
        try {
            outcome->value.emplace(work());
        } catch (...) {
            outcome->error = std::current_exception();
        }
    };
    Detail::Start(job);
    do {
        co_await Wait::NextFrame(token);
    } while (!Detail::IsDone(*job));
    if (outcome->error) std::rethrow_exception(outcome->error);
    co_return std::move(*outcome->value);
}

}  // namespace Engine::Background
