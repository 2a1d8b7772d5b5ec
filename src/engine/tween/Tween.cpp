/*
 * Builds tweens as shared `TweenState` objects and lists them with the shared `TweenRunner`, which
 * moves them on later. The node tweens pass a getter, a setter and a blend to `Drive`, whose
 * callback ends up in `Progress`, where states are made. The chained calls write to that state and
 * return another handle to it, so options set right after creation are in place before the tween
 * first runs. A tween added to a sequence is no longer advanced by the runner: the sequence seeks
 * it on its own timeline.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

namespace {

template <class Value>
using Getter = Value (Node::*)() const;
template <class Value>
using Setter = void (Node::*)(Value);

/// `blend` gets the value that the node had when the tween started, and the progress.
template <class Value, class Blend>
Tween Drive(const Ref<Node>& target, Getter<Value> get, Setter<Value> set, float seconds, Blend blend) {
    // The callback holds a plain pointer and does not keep the node alive. `Progress` gets the
    // same node as target, and the runner and sequences check that target before they seek.
    Node* node = &*target;
    return Tween::Progress(node, seconds, [=, from = std::optional<Value>()](float t) mutable {
        // Read at the first call and kept. A step late in a sequence thus starts from where
        // earlier steps left the node, and later loops start from the same value again.
        if (!from) from = (node->*get)();
        (node->*set)(blend(*from, t));
    });
}

auto Toward(Vector3 to) {
    // The end is returned as given, since interpolation may miss it by a rounding error. Progress
    // beyond 1, as from an overshooting ease, still extrapolates.
    return [to](Vector3 from, float t) { return t == 1 ? to : LerpUnclamped(from, to, t); };
}

auto Toward(Quaternion to) {
    return [to](Quaternion from, float t) { return glm::slerp(from, to, t); };
}

/// A path from zero through `offset(0)`, `offset(1)`... and back to zero.
template <class Offset>
auto Wobble(float seconds, int swings, Offset offset) {
    // At 0.5 seconds and 10 swings there are 5 legs and 6 points. The first and last point stay
    // zero, and the four between are weighted 1, 0.8, 0.6 and 0.4.
    const int legs = Clamp(TruncateToInt(seconds * static_cast<float>(swings)), 2, 1000);
    std::vector<Vector3> points(static_cast<std::size_t>(legs) + 1);
    for (int leg = 0; leg + 1 < legs; ++leg) {
        points[static_cast<std::size_t>(leg) + 1] =
            offset(leg) * (1 - static_cast<float>(leg) / static_cast<float>(legs));
    }
    return [points = std::move(points), legs](Vector3 from, float t) {
        const float along = t * static_cast<float>(legs);
        // At `t` = 1 `along` equals `legs`, one past the last leg. The clamp keeps the last leg
        // with a fraction of 1, which lands on the zero point and so on `from`.
        const auto leg = static_cast<std::size_t>(Clamp(FloorToInt(along), 0, legs - 1));
        return from + Lerp(points[leg], points[leg + 1], ApplyEase(EEase::OutQuad, along - static_cast<float>(leg)));
    };
}

// Appending 0.5 s, joining 0.8 s and appending 0.2 s gives starts of 0, 0 and 0.8 and a duration
// of 1. The step's length is read here, so its delay and loops must be set before it is added.
void AddStep(TweenState& sequence, float start, const std::shared_ptr<TweenState>& step) {
    step->inSequence = true;
    sequence.steps.push_back({start, step});
    sequence.lastStepStart = start;
    sequence.duration = std::max(sequence.duration, start + step->Length());
}

}  // namespace

Tween Tween::Progress(const Object* target, float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    // Negative lengths become zero. `Seek` counts a zero duration as one finished pass, so it
    // never divides by it.
    state->duration = seconds > 0 ? seconds : 0;
    state->apply = std::move(apply);
    // The list shares ownership, so the tween runs on when the caller drops its handle.
    Shared<TweenRunner>().tweens.push_back(state);
    return Tween(std::move(state));
}

Tween Tween::Move(const Ref<Node>& node, Vector3 to, float seconds) {
    return Drive(node, &Node::Position, &Node::SetPosition, seconds, Toward(to));
}

Tween Tween::LocalMove(const Ref<Node>& node, Vector3 to, float seconds) {
    return Drive(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, Toward(to));
}

Tween Tween::LocalRotate(const Ref<Node>& node, Quaternion to, float seconds) {
    return Drive(node, &Node::LocalRotation, &Node::SetLocalRotation, seconds, Toward(to));
}

Tween Tween::Scale(const Ref<Node>& node, Vector3 to, float seconds) {
    return Drive(node, &Node::LocalScale, &Node::SetLocalScale, seconds, Toward(to));
}

Tween Tween::PunchScale(const Ref<Node>& node, Vector3 punch, float seconds, int swings, float elasticity) {
    // Even legs go out by `punch`, odd ones back by the elastic part. With 5 legs and an
    // elasticity of 0.5 the peaks are 1, -0.4, 0.6 and -0.2 of `punch`.
    const auto swing = [=](int leg) { return leg % 2 == 0 ? punch : -punch * Clamp01(elasticity); };
    // Linear, because `Wobble` eases each leg by itself; a second ease over the whole would make
    // the legs uneven in time.
    return Drive(node, &Node::LocalScale, &Node::SetLocalScale, seconds, Wobble(seconds, swings, swing))
        .Ease(EEase::Linear);
}

Tween Tween::ShakePosition(const Ref<Node>& node, float strength, float seconds, int swings) {
    // Normalizing gives the jolts equal length before they fade. They are drawn when the tween is
    // created, so loops repeat the same path.
    const auto jolt = [=](int) { return Normalized(Random::InUnitBall()) * strength; };
    return Drive(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, Wobble(seconds, swings, jolt))
        .Ease(EEase::Linear);
}

Tween Tween::After(const Object* target, float seconds, std::function<void()> action) {
    return Progress(target, seconds, nullptr).OnComplete(std::move(action));
}

Tween Tween::Sequence(const Object* target) {
    // Linear, because the eased progress times the duration is the time at which the steps are
    // shown.
    return Progress(target, 0, nullptr).Ease(EEase::Linear);
}

Tween Tween::Append(const Tween& step) const {
    if (state && step.state) AddStep(*state, state->duration, step.state);
    return *this;
}

Tween Tween::Join(const Tween& step) const {
    // `lastStepStart` is 0 at first, so joining an empty sequence starts at its beginning.
    if (state && step.state) AddStep(*state, state->lastStepStart, step.state);
    return *this;
}

Tween Tween::ThenCall(std::function<void()> action) const {
    // A step of no length. It leaves the duration alone but becomes the last step, so a following
    // `Join` starts at the moment of the call.
    return Append(After(nullptr, 0, std::move(action)));
}

Tween Tween::Ease(EEase ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (state) state->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::Loops(int count, ELoop kind) const {
    if (!state) return *this;
    // Zero is stored as it is, but `Length` and `Seek` count it as one pass.
    state->loops = count < 0 ? kForever : count;
    state->loopKind = kind;
    return *this;
}

Tween Tween::InRealTime(bool real) const {
    if (state) state->realTime = real;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    if (state) state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (state) state->onComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(std::function<void()> action) const {
    if (state) state->onKill = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    // A tween whose target is gone counts as inactive even before the runner gets round to ending
    // it.
    return state && state->alive && !state->HasLostTarget();
}

void Tween::Kill(bool complete) const {
    // A copy, since a callback may overwrite this very handle.
    if (const auto killed = state) killed->Kill(complete);
}

void Tween::KillAll(const Object* target, bool complete) {
    Shared<TweenRunner>().KillAll(target, complete);
}

Task<> Tween::Finished() const {
    if (!IsActive()) return Task<>::Done();
    // Made on first request and shared by later callers; `End` resolves it.
    if (!state->ended) state->ended = CompletionSource<>();
    return state->ended->GetTask();
}

}  // namespace Engine
