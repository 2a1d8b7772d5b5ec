#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

float TweenState::Length() const {
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

void TweenState::Seek(float time) {
    if (time < delay) return;
    const bool atEnd = (loops != Tween::kForever || inSequence) && time >= Length();
    const float passes = duration > 0 ? (time - delay) / duration : 1;
    const int newPass = atEnd ? std::max(loops, 1) - 1 : FloorToInt(passes);
    const auto directed = [this](float t) { return loopKind == ELoop::Yoyo && pass % 2 == 1 ? 1 - t : t; };

    if (newPass != pass && !steps.empty()) {
        // A sequence owes the rest of the pass that it leaves: callbacks wait there.
        Show(directed(1));
        if (loopKind == ELoop::Restart) {
            for (const Step& step : steps) step.tween->shownTime = -1;
        }
    }
    pass = newPass;
    if (alive) Show(directed(atEnd ? 1 : passes - static_cast<float>(pass)));
    if (alive && onUpdate) Guarded(onUpdate, "a tween");
    if (alive && atEnd) Complete();
}

void TweenState::Show(float progress) {
    const float eased = ApplyEase(ease, progress);
    if (!steps.empty()) return ShowSteps(eased * duration);
    try {
        if (apply) apply(eased);
    } catch (...) {
        Log::Exception(std::current_exception(), "a tween");
        End();
    }
}

void TweenState::ShowSteps(float time) {
    for (std::size_t index = 0; index < steps.size() && alive; ++index) {
        const Step step = steps[index];
        TweenState& tween = *step.tween;
        const bool notReached = time < step.start && tween.shownTime < 0;
        // Compared on the sequence's own scale, where rounding cannot leave the last step short of its end.
        const float local = time >= step.start + tween.Length() ? tween.Length() : std::max(time - step.start, 0.0f);
        if (notReached || local == tween.shownTime || !tween.alive || tween.HasLostTarget()) continue;
        tween.shownTime = local;
        tween.Seek(local);
    }
}

void TweenState::Complete() {
    // A step stays, for its sequence may loop. Any other is inactive by the time its callback runs.
    if (!inSequence) alive = false;
    if (onComplete) Guarded(onComplete, "a tween");
    if (!inSequence) End();
}

void TweenState::End() {
    alive = false;
    for (const Step& step : steps) step.tween->End();
    if (const auto action = std::exchange(onKill, nullptr); action && !HasLostTarget()) Guarded(action, "a tween");
    if (const auto waiting = std::exchange(ended, std::nullopt)) waiting->TrySetResult();
}

void TweenRunner::Advance() {
    const float scaled = Time::Scale() > 0 ? Time::Delta() : 0;
    const float real = Time::RealDelta();
    // By index: a callback may start tweens, and those wait for the next frame.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        TweenState& tween = *tweens[index];
        if (!tween.alive || tween.inSequence) continue;
        if (tween.HasLostTarget()) {
            tween.End();
        } else if (tween.realTime || Time::Scale() > 0) {
            tween.Seek(tween.elapsed += tween.realTime ? real : scaled);
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->alive || tween->inSequence; });
}

void TweenRunner::KillAll(const Object* target, bool complete) {
    for (std::size_t index = 0, count = tweens.size(); target && index < count; ++index) {
        if (tweens[index]->target == target && !tweens[index]->inSequence) tweens[index]->Kill(complete);
    }
}

void TweenState::Kill(bool complete) {
    // Completing runs callbacks, which may ask for this very kill again.
    if (!alive || std::exchange(completing, true)) return;
    if (complete && loops != Tween::kForever && !HasLostTarget()) Seek(Length());
    End();
}

}  // namespace Engine
