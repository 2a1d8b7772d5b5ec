/*
 * Entering the state finds the effect node and hides it. Each update converts the state's progress
 * into a frame number and starts the effect once that reaches triggerFrame. Leaving the state
 * hides the node, at once or after extraTimeAfterExit.
 */
#include "framework/ui/effects/FXTriggerByFrame.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "framework/ui/effects/RoutineRunner.h"

ENGINE_STATE_BEHAVIOUR(FXTriggerByFrame);

using namespace Engine;

namespace {

constexpr float kFramesPerSecond = 60;

Task<> DeactivateAfter(Ref<Node> node, float seconds) {
    co_await Wait::Seconds(seconds);
    // Tested after the wait, because the node may have been destroyed in the meantime.
    if (node) node->SetActive(false);
}

}  // namespace

void FXTriggerByFrame::Describe(Fields<FXTriggerByFrame>& fields) {
    fields.Add("fxObjectName", &FXTriggerByFrame::fxObjectName)
        .Add("triggerFrame", &FXTriggerByFrame::triggerFrame)
        .Add("extraTimeAfterExit", &FXTriggerByFrame::extraTimeAfterExit);
}

void FXTriggerByFrame::OnStateEntered(Animator& animator, const StateProgress& /*progress*/) {
    triggered = false;
    fxObject = animator.GetNode()->FindDescendant(fxObjectName);
    if (fxObject) fxObject->SetActive(false);
}

void FXTriggerByFrame::OnStateUpdated(Animator& /*animator*/, const StateProgress& progress) {
    // The fraction of normalizedTime is the place within the current loop. At 2.25 in a state of
    // 0.8 s that is 0.25 * 0.8 * 60 = frame 12, still short of a triggerFrame of 14.
    const float frame = std::fmod(progress.normalizedTime, 1.0f) * progress.length * kFramesPerSecond;
    // The flag is reset only on entry, so a looping state starts the effect once, not once a loop.
    if (triggered || !fxObject || frame < static_cast<float>(triggerFrame)) return;

    triggered = true;
    fxObject->SetActive(true);
    if (const auto particles = fxObject->GetComponent<ParticleEffect>()) particles->Play();
    if (const auto effectAnimator = fxObject->GetComponent<Animator>()) effectAnimator->RestartState();
}

void FXTriggerByFrame::OnStateExited(Animator& /*animator*/, const StateProgress& /*progress*/) {
    if (!fxObject) return;
    if (extraTimeAfterExit <= 0) return fxObject->SetActive(false);
    // On the runner, since the character may be switched off before the time is up.
    RoutineRunner::Instance().Run(DeactivateAfter(fxObject, extraTimeAfterExit));
}
