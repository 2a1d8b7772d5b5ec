/*
 * Suspends, resumes and frees coroutines, with `TaskState` as the shared record and `Waiter` as
 * the owner of a suspended frame. A coroutine that ends frees its frame and then wakes its
 * waiters; a waiter dropped unresumed destroys the frame it stood for. Promises also link
 * themselves into a list in `RunState`, which `StopAll` empties.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace Engine {

namespace Detail {

Waiter::Waiter(std::shared_ptr<TaskState> waiting) : task(std::move(waiting)) {
    task->suspended = true;
}

Waiter& Waiter::operator=(Waiter&& other) noexcept {
    // Takes the old task, whose coroutine is then stopped on return; overwriting the pointer would
    // skip that.
    const Waiter replaced(std::move(*this));
    task = std::move(other.task);
    return *this;
}

Waiter::~Waiter() {
    if (task) task->Stop();
}

void Waiter::Resume() {
    // Emptied before resuming, or this waiter's destructor could stop a coroutine that has moved
    // on to another wait.
    const auto waiting = std::move(task);
    if (!waiting || !waiting->frame) return;
    if (waiting->stopped) return waiting->Stop();
    waiting->suspended = false;
    waiting->frame.resume();
}

bool Waiter::IsWaiting() const {
    return task && task->frame;
}

TaskState::~TaskState() {
    if (error && !errorSeen) Log::Exception(error, origin ? "a task of " + ShortTypeName(*origin) : "a task");
}

void TaskState::AddWaiter(Waiter waiter) {
    if (!abandoned) waiters.push_back(std::move(waiter));
}

void TaskState::Complete() {
    done = true;
    for (Waiter& waiter : std::exchange(waiters, {})) waiter.Resume();
}

void TaskState::Abandon() {
    if (done) return;
    abandoned = true;
    const auto freed = std::exchange(waiters, {});
}

void TaskState::Stop() {
    stopped = true;
    // The handle is cleared first, since destroying the frame runs destructors that may come back
    // to this state.
    if (frame && suspended) std::exchange(frame, nullptr).destroy();
}

void TaskState::RethrowError() {
    errorSeen = true;
    if (error) std::rethrow_exception(error);
}

PromiseBase::PromiseBase(std::shared_ptr<TaskState> state) : state(std::move(state)) {
    if (!RunState::current) return;
    next = std::exchange(RunState::current->newestCoroutine, this);
    if (next) next->previous = this;
}

PromiseBase::~PromiseBase() {
    if (next) next->previous = previous;
    if (previous) previous->next = next;
    if (RunState::current && RunState::current->newestCoroutine == this) RunState::current->newestCoroutine = next;
    // A coroutine that ran to its end has handed its state over by now.
    if (state) state->Abandon();
}

void PromiseBase::unhandled_exception() {
    state->error = std::current_exception();
    // Only a destroyed owner turns `MissingObject` into `Cancelled`; with a living owner, or none,
    // the error stays as thrown.
    if (owner.Id() == 0 || owner) return;
    try {
        throw;
    } catch (const MissingObject&) {
        state->error = std::make_exception_ptr(Cancelled());
    } catch (...) {
        return;
    }
}

void PromiseBase::End() noexcept {
    const auto finished = std::move(state);
    // A waiter may be running a plain method of the same object further up the stack.
    const auto object = std::move(keepAlive);
    // This frees the promise itself, so only the locals may be used from here on.
    std::exchange(finished->frame, nullptr).destroy();
    finished->Complete();
}

bool PromiseBase::StopAll() {
    RunState& run = RunState::Get();
    const bool any = run.newestCoroutine != nullptr;
    // Each destroy unlinks its promise and may free others that waited on it, so the head is read
    // afresh.
    while (run.newestCoroutine) {
        const auto waiting = run.newestCoroutine->state;
        std::exchange(waiting->frame, nullptr).destroy();
    }
    return any;
}

}  // namespace Detail

bool Routine::IsRunning() const {
    const auto state = task.lock();
    return state && state->IsRunning();
}

void Routine::Stop() const {
    if (const auto state = task.lock()) state->Stop();
}

}  // namespace Engine
