/*
 * Runs an endless back-and-forth scale tween while the component is enabled, and returns the node
 * to a scale of one when it is disabled.
 */
#include "framework/ui/effects/UIPulseEffect.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(UIPulseEffect);

using namespace Engine;

void UIPulseEffect::Describe(Fields<UIPulseEffect>& fields) {
    fields.Add("scaleMultiplier", &UIPulseEffect::scaleMultiplier).Add("duration", &UIPulseEffect::duration);
}

void UIPulseEffect::OnEnabled() {
    GetNode()->SetLocalScale(kOne);
    pulseTween = Tween::Scale(GetNode(), Vector3(scaleMultiplier), duration)
                     .Loops(Tween::kForever, ELoop::Yoyo)
                     .Ease(EEase::InOutSine)
                     .InRealTime();
}

void UIPulseEffect::OnDisabled() {
    // Killed before the scale is reset, or the tween could go on to overwrite it.
    pulseTween.Kill();
    GetNode()->SetLocalScale(kOne);
}
