/*
 * Gives the core access to the current run: its shared values and its clock. Shared values sit in
 * a table indexed by slot, while a second list records their creation order for dropping. The
 * `Time` functions read the run's clock and throw when there is no run.
 */
#include "engine/core/RunState.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Shared.h"
#include "engine/core/Time.h"

namespace Engine {

RunState& RunState::Get() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

bool RunState::DropShared() {
    if (sharedInOrder.empty()) return false;
    // Copied, because the entry leaves the list before `drop` runs, and a destructor may add
    // shared values of its own.
    const SharedValue newest = sharedInOrder.back();
    sharedInOrder.pop_back();
    // It stays findable while it goes, so that its own members can still check out of it.
    newest.drop(sharedBySlot[newest.slot]);
    sharedBySlot[newest.slot] = nullptr;
    return true;
}

namespace Detail {

std::size_t NextSharedSlot() {
    // Counts types, not values: a type keeps its slot for the whole process, across runs.
    static std::size_t count = 0;
    return count++;
}

void* SharedAt(std::size_t slot) {
    const RunState* run = RunState::current;
    // The table grows only in `KeepShared`, so a slot beyond its end means nothing was made yet.
    return run && slot < run->sharedBySlot.size() ? run->sharedBySlot[slot] : nullptr;
}

void KeepShared(std::size_t slot, void* value, void (*drop)(void*)) {
    // Frees the value first, since `Get` then throws and nobody else would own it.
    if (!RunState::current) drop(value);
    RunState& run = RunState::Get();
    if (slot >= run.sharedBySlot.size()) run.sharedBySlot.resize(slot + 1);
    run.sharedBySlot[slot] = value;
    run.sharedInOrder.push_back({slot, drop});
}

}  // namespace Detail

float Time::Delta() {
    const auto& clock = RunState::Get().clock;
    return clock.inFixedStep ? kFixedDelta : clock.delta;
}

float Time::RealDelta() {
    return RunState::Get().clock.realDelta;
}

float Time::Now() {
    const auto& clock = RunState::Get().clock;
    // With 1.05 game seconds and a backlog of 0.01, a fixed step sees 1.04.
    return static_cast<float>(clock.inFixedStep ? clock.gameSeconds - clock.backlog : clock.gameSeconds);
}

double Time::RealNow() {
    return RunState::Get().clock.realSeconds;
}

std::int64_t Time::FrameCount() {
    return RunState::Get().clock.frame;
}

float Time::Scale() {
    return RunState::Get().clock.scale;
}

void Time::SetScale(float scale) {
    // Negative scales and NaN both become 0.
    RunState::Get().clock.scale = scale > 0 ? scale : 0;
}

}  // namespace Engine
