/*
 * Turns each kind of wait into a queue entry with a clock and a due reading, and later resumes the
 * coroutines whose entries have come due. Awaiting a `Wait` goes through `Enqueue` to `Add`, which
 * picks one of three queues; the frame loop's phases then go through them with `Run`. Readings
 * come from the current `RunState`, both on adding and on checking.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/core/RunState.h"
#include "engine/core/Shared.h"

namespace Engine {

Wait Wait::Frames(int count, CancellationToken token) {
    return {EClock::Frames, static_cast<double>(count), std::move(token)};
}

Wait Wait::EndOfFrame(CancellationToken token) {
    return {EClock::EndOfFrame, 0, std::move(token)};
}

Wait Wait::FixedStep(CancellationToken token) {
    return {EClock::FixedStep, 0, std::move(token)};
}

Wait Wait::Seconds(float seconds, CancellationToken token) {
    return {EClock::Scaled, seconds, std::move(token)};
}

Wait Wait::RealSeconds(float seconds, CancellationToken token) {
    return {EClock::Real, seconds, std::move(token)};
}

void Wait::Enqueue(Detail::Waiter waiter) const {
    Shared<Scheduler>().Add(*this, std::move(waiter));
}

void Scheduler::Add(const Wait& wait, Detail::Waiter waiter) {
    auto& queue = wait.clock == Wait::EClock::FixedStep    ? fixedStep
                  : wait.clock == Wait::EClock::EndOfFrame ? endOfFrame
                                                           : timers;
    // The due reading counts only for timers: `Frames(3)` begun in frame 10 is due at 13.
    queue.push_back(
        {wait.clock, Read(wait.clock) + wait.length, RunState::Get().clock.frame, wait.token, std::move(waiter)});
}

double Scheduler::Read(Wait::EClock clock) {
    const auto& now = RunState::Get().clock;
    switch (clock) {
        case Wait::EClock::Scaled: return now.gameSeconds;
        case Wait::EClock::Real: return now.realSeconds;
        default: return static_cast<double>(now.frame);
    }
}

bool Scheduler::IsDue(const Entry& entry) {
    if (entry.clock == Wait::EClock::FixedStep || entry.clock == Wait::EClock::EndOfFrame) return true;
    // A cancelled wait is woken early so that its await throws; the entry of a stopped coroutine
    // just leaves the queue, as `Resume` does nothing without a frame.
    if (entry.token.IsCancelled() || !entry.waiter.IsWaiting()) return true;
    // Sixty frames of 1/60 s must make a second, however they round.
    constexpr double kSlack = 1e-6;
    // `Seconds(0)` begun in frame 10 is due by its clock at once, but the frame test holds it
    // until 11.
    return RunState::Get().clock.frame > entry.startFrame && Read(entry.clock) + kSlack >= entry.due;
}

void Scheduler::Run(std::vector<Entry>& queue) {
    // Whoever is woken may wait again, so the queue is settled first.
    std::erase_if(queue, [this](Entry& entry) {
        if (!IsDue(entry)) return false;
        waking.push_back(std::move(entry.waiter));
        return true;
    });
    for (Detail::Waiter& waiter : waking) waiter.Resume();
    waking.clear();
}

}  // namespace Engine
