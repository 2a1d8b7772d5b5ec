/// Waiting for the frame loop: `co_await Wait::Seconds(0.5f)`. A wait with a cancelled token throws `Cancelled`
/// when its phase next comes round.
#pragma once

#include <functional>

#include "engine/tasks/Task.h"

namespace Engine {

class [[nodiscard]] Wait {
public:
    static Wait NextFrame(CancellationToken token = {}) { return Frames(1, std::move(token)); }
    static Wait Frames(int count, CancellationToken token = {});
    /// After this frame's drawing, before its destructions.
    static Wait EndOfFrame(CancellationToken token = {});
    /// After the next fixed step's callbacks and contacts.
    static Wait FixedStep(CancellationToken token = {});
    /// Scaled time. Never ends in the frame in which it began.
    static Wait Seconds(float seconds, CancellationToken token = {});
    static Wait RealSeconds(float seconds, CancellationToken token = {});

    bool await_ready() const { return token.IsCancelled(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        Enqueue(waiting.promise().Suspend());
    }
    void await_resume() const { token.ThrowIfCancelled(); }

private:
    friend class Scheduler;

    enum class EClock { Frames, Scaled, Real, EndOfFrame, FixedStep };

    Wait(EClock clock, double length, CancellationToken token)
        : clock(clock), length(length), token(std::move(token)) {}
    void Enqueue(Detail::Waiter waiter) const;

    EClock clock;
    double length;
    CancellationToken token;
};

}  // namespace Engine
