/// The machinery under `Task`. A suspended coroutine is owned by what it waits for, through a `Waiter`: dropping the
/// waiter frees the coroutine, and with it, in turn, every coroutine that could only have been woken by that one.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine::Detail {

class TaskState;

/// The right, and the duty, to wake one suspended coroutine.
class Waiter {
public:
    explicit Waiter(std::shared_ptr<TaskState> task);
    Waiter(Waiter&&) noexcept = default;
    Waiter& operator=(Waiter&& other) noexcept;
    ~Waiter();

    void Resume();
    /// False once resumed, or when the coroutine was stopped meanwhile.
    bool IsWaiting() const;

private:
    std::shared_ptr<TaskState> task;
};

/// What a task's handles, its producer and its waiters share.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    ~TaskState();

    bool IsDone() const { return done; }
    bool IsRunning() const { return frame != nullptr && !stopped; }
    void AddWaiter(Waiter waiter);
    /// Wakes the waiters, in the order in which they came.
    void Complete();
    /// No result will ever come: frees the waiters.
    void Abandon();
    /// Frees the coroutine now or, if it is executing, at its next wait.
    void Stop();
    void RethrowError();

    std::exception_ptr error;

private:
    friend class Waiter;
    friend class PromiseBase;

    std::vector<Waiter> waiters;
    std::coroutine_handle<> frame;
    /// The class whose member this coroutine is, for the log.
    const std::type_info* origin = nullptr;
    bool done = false;
    bool abandoned = false;
    bool suspended = false;
    bool stopped = false;
    bool errorSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

class PromiseBase {
public:
    PromiseBase(const PromiseBase&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return Finish{}; }
    void unhandled_exception();

    /// Called by whatever is about to suspend this coroutine.
    Waiter Suspend() { return Waiter(state); }

    /// Frees every coroutine that is still suspended; false when there was none.
    static bool StopAll();

protected:
    explicit PromiseBase(std::shared_ptr<TaskState> state);
    ~PromiseBase();

    void SetFrame(std::coroutine_handle<> frame) { state->frame = frame; }

    /// A member coroutine holds on to the memory of its object, if that is owned by a `shared_ptr`.
    template <class Self>
    void KeepAlive(Self& self) {
        if constexpr (requires { self.weak_from_this(); }) keepAlive = self.weak_from_this().lock();
        if constexpr (std::is_base_of_v<Object, Self>) {
            owner = static_cast<const Object*>(&self);
            state->origin = &typeid(self);
        }
    }

    std::shared_ptr<TaskState> state;

private:
    struct Finish : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            frame.promise().End();
        }
    };

    void End() noexcept;

    std::shared_ptr<const void> keepAlive;
    Ref<const Object> owner;
    PromiseBase* previous = nullptr;
    PromiseBase* next = nullptr;
};

template <class T>
class Promise : public PromiseBase {
public:
    void return_value(T value) { static_cast<TaskResult<T>&>(*state).value.emplace(std::move(value)); }

protected:
    using PromiseBase::PromiseBase;
};

template <>
class Promise<void> : public PromiseBase {
public:
    void return_void() {}

protected:
    using PromiseBase::PromiseBase;
};

}  // namespace Engine::Detail
