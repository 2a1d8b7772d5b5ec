/// The state behind a `Tween`, and the list that advances all of them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

struct TweenState {
    /// One entry on a sequence's timeline.
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// With its delay and its loops; a tween that loops for ever counts once.
    float Length() const;
    bool HasLostTarget() const { return target.Id() != 0 && !target; }
    /// Shows the state at `time` seconds from the start, and completes the tween if that is its end.
    void Seek(float time);
    void Kill(bool complete);
    void End();

    Ref<const Object> target;
    std::function<void(float)> apply;
    std::vector<Step> steps;
    float lastStepStart = 0;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    ELoop loopKind = ELoop::Restart;
    EEase ease = EEase::OutQuad;
    bool realTime = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::optional<CompletionSource<>> ended;

    float elapsed = 0;
    int pass = 0;
    bool alive = true;
    bool completing = false;
    bool inSequence = false;
    /// As a step of a sequence: where it was last put, negative before its first time in this pass.
    float shownTime = -1;

private:
    void Show(float progress);
    void ShowSteps(float time);
    void Complete();
};

class TweenRunner {
public:
    void Advance();
    void KillAll(const Object* target, bool complete);

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Engine
