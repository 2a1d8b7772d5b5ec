/// Coroutines. A `Task` starts at once and runs to its first real wait; awaiting a finished one does not yield, and
/// its exception travels to the await. Any number of coroutines may await one task.
///
/// A member coroutine outlives its component: the memory stays, and once the component is destroyed, meeting a
/// `MissingObject` ends the task as if it had been cancelled. Take parameters by value; never capture in a lambda.
#pragma once

#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskState.h"

namespace Engine {

template <class T = void>
class [[nodiscard]] Task {
    using Result = Detail::TaskResult<T>;

public:
    struct promise_type : Detail::Promise<T> {
        promise_type() : Detail::Promise<T>(std::make_shared<Result>()) {}

        template <class Self, class... Rest>
        explicit promise_type(Self& self, Rest&...) : promise_type() {
            this->KeepAlive(self);
        }

        Task get_return_object() {
            this->SetFrame(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(std::static_pointer_cast<Result>(this->state));
        }
    };

    /// A finished task, for a plain function that stands where a coroutine might: `return Task<int>::Done(3);`.
    template <class... Value>
    static Task Done(Value&&... value) {
        Task task(std::make_shared<Result>());
        if constexpr (!std::is_void_v<T>) task.result->value.emplace(std::forward<Value>(value)...);
        task.result->Complete();
        return task;
    }

    bool IsDone() const { return result->IsDone(); }

    /// Lets the task run on by itself; an exception that ends it is logged.
    void Forget() const {}

    /// The result of a finished task, or its exception.
    T Get() const {
        result->RethrowError();
        if constexpr (!std::is_void_v<T>) return result->value.value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        const auto awaited = result;  // `this` lies in the waiting frame, which an abandoned task frees at once.
        awaited->AddWaiter(waiting.promise().Suspend());
    }
    T await_resume() const { return Get(); }

private:
    template <class U>
    friend class CompletionSource;
    friend class Routine;

    explicit Task(std::shared_ptr<Result> result) : result(std::move(result)) {}

    std::shared_ptr<Result> result;
};

/// The answering end of a task. Copies share one answer. When the last copy goes without answering, the waiters are
/// freed, not resumed; so a coroutine that waits for its own source should take `GetTask()` and move the source away.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(producer->result); }
    bool IsDone() const { return producer->result->IsDone(); }

    /// Resumes the waiters before it returns. A second answer is ignored, and gives false.
    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        const auto result = producer->result;
        if (result->IsDone()) return false;
        if constexpr (!std::is_void_v<T>) result->value.emplace(std::forward<Value>(value)...);
        result->Complete();
        return true;
    }

    bool TrySetException(std::exception_ptr error) const {
        const auto result = producer->result;
        if (result->IsDone()) return false;
        result->error = std::move(error);
        result->Complete();
        return true;
    }

private:
    struct Producer {
        std::shared_ptr<Detail::TaskResult<T>> result = std::make_shared<Detail::TaskResult<T>>();
        ~Producer() { result->Abandon(); }
    };

    std::shared_ptr<Producer> producer = std::make_shared<Producer>();
};

/// A task that can be stopped from outside, wherever it waits. Its locals are destroyed; tasks that it had started
/// run on. See `Component::StartRoutine`.
class Routine {
public:
    Routine() = default;
    explicit Routine(const Task<>& task) : task(task.result) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<Detail::TaskState> task;
};

template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks) co_await task;
}

}  // namespace Engine
