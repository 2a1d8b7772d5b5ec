/*
 * Sends the blade at a target, or straight ahead if there is none, and bursts where it arrives.
 * The target is chosen after the wind-up and decides which thrust is started; either one ends in
 * `Burst`, which deals the damage and calls the blade back. Meanwhile `Activated` waits one
 * second, half for the thrust and half for the return.
 */
#include "skills/skills/WU02.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/weapons/HoverWeapon.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Orbisvale::Skill::WU02);

using namespace Engine;

namespace Orbisvale::Skill {
namespace {

constexpr float kWindUpSeconds = 0.5f;
constexpr float kThrustSeconds = 0.5f;
constexpr float kReturnSeconds = 0.5f;

}  // namespace

Task<bool> WU02::Activated() {
    if (!HasHoverWeapon()) co_return false;
    PlaySound("WU-02_01");
    BeginUltimate();
    if (!co_await Outlasts(Wait::Seconds(kWindUpSeconds))) co_return false;

    mainTarget = hoverWeapon->FindTargetAhead();
    FinishAnchorTweens();
    if (mainTarget) {
        ThrustAtTarget();
    } else {
        ThrustAhead();
    }
    co_return co_await Outlasts(Wait::Seconds(kThrustSeconds + kReturnSeconds));
}

void WU02::ThrustAtTarget() {
    const auto follow = [this](float fraction) {
        // Reads the target's position at every step, so the blade follows a moving enemy. If the
        // target is gone, the blade stays where it got to.
        if (mainTarget) Anchor()->SetPosition(Lerp(Anchor()->Position(), mainTarget->Position(), fraction));
    };
    Tween::Progress(this, kThrustSeconds, follow).OnComplete([this] {
        // Set before `Burst`, because `DealDamage` falls back on it when the target is dead or
        // gone.
        destinationPosition = Anchor()->Position();
        PlayBurstSounds();
        Burst(mainTarget ? mainTarget->Position() : destinationPosition);
    });
}

void WU02::ThrustAhead() {
    destinationPosition = PointAhead(range);
    Tween::Move(Anchor(), destinationPosition, kThrustSeconds).OnComplete([self = Ref(this)] {
        // The callback holds a reference to the skill and checks it, since the skill may be gone
        // before the tween completes.
        if (!self) return;
        self->Burst(self->Anchor()->Position());
        PlayBurstSounds();
    });
}

void WU02::PlayBurstSounds() {
    PlaySound("WU-02_03");
    PlaySound("WU-02_02");
}

void WU02::Burst(Vector3 position) {
    DisplayVFX(position, Quaternion(), Vector3(range));
    DealDamage();
    FinishAnchorTweens();
    ReturnBlade(kReturnSeconds);
}

void WU02::DealDamage() {
    ResetCounts();
    // The burst is centred on the target only while it lives. Otherwise it strikes around the
    // point where the blade came down.
    Vector3 center = destinationPosition;
    if (mainTarget && !mainTarget->IsDeath()) {
        Blow(*mainTarget, value_1);
        center = mainTarget->Position();
    }
    StrikeArea(center, value_2, mainTarget);
}

}  // namespace Orbisvale::Skill
