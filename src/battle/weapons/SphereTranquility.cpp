/*
 * Sends the weapon itself to a target and lets it leap on from victim to victim. Attack starts the
 * first flight, and the end of each flight calls ChainAttack, which strikes and then either starts
 * the next leap or reports the attack as finished. The current target and the hit count carry the
 * chain from one leap to the next. The search for the next victim starts from the weapon's hit
 * point, not from the hero.
 */
#include "battle/weapons/SphereTranquility.h"

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/BaseCharacter.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"
#include "skills/hits/CharacterQueries.h"
#include "skills/hits/PooledEffect.h"

using namespace Engine;

namespace Orbisvale::Weapon {
namespace {

constexpr float kChainSeconds = 0.25f;
/// How far below a target's origin the anchor ends its first flight, and the later ones.
constexpr float kFirstDrop = 1;
constexpr float kChainDrop = 0.5f;

}  // namespace

ENGINE_COMPONENT(SphereTranquility);

void SphereTranquility::Describe(Fields<SphereTranquility>& fields) {
    fields.Inherit<FlyingWeapon>();
    fields.Add("maxChainHitCount", &SphereTranquility::maxChainHitCount);
}

bool SphereTranquility::Attack() {
    const auto target = AcquireTarget();
    if (!target) return false;

    isAttacking = true;
    RaiseAttackBegin();
    weaponAnimatorControl->PlayAnimationAttack();
    // ChainAttack counts up from here, so this has to be reset before the first leap.
    currentChainHitCount = 0;
    PrepareFlight();
    LeapTo(target, TimeFlyToTarget(), kFirstDrop);
    SoundService::PlaySoundEffect(ESoundFx::sfx_HeroAttack);
    return true;
}

void SphereTranquility::LeapTo(Ref<BaseCharacter> target, float seconds, float drop) {
    currentTarget = std::move(target);
    const Ref self(this);
    // On the weapon's node, so that the hero's death stops the chain.
    Tween::Progress(GetNode(), seconds, [self, drop](float progress) {
        self->Approach(progress, drop);
    }).OnComplete([self] { self->ChainAttack().Forget(); });
}

void SphereTranquility::Approach(float progress, float drop) {
    // If the target disappears on the way, the anchor stops where it is, but the tween runs out
    // and ChainAttack still follows.
    if (!currentTarget) return;
    const Vector3 from = weaponAnchor->Position();
    const Vector3 target = currentTarget->Position();
    // The goal lies one unit from the target, on the side the anchor comes from. For a target at
    // (0, 1, 0), an anchor at (4, 1, 0) and a drop of 1, it is (1, 0, 0).
    const Vector3 goal = target + Normalized(Flat(from - target)) - kUp * drop;
    // The blend starts from the present position, not from where the leap began, so the anchor
    // follows a moving target and is exactly at the goal when progress reaches 1.
    weaponAnchor->SetPosition(Lerp(from, goal, progress));
}

Task<> SphereTranquility::ChainAttack() {
    ++currentChainHitCount;
    co_await PlayPooledEffect(onHitEffect, hitDetectionPosition->Position() + kUp);
    // The hero may have died while the effect was awaited, and then neither a strike nor another
    // leap may follow.
    if (ownerChar->IsDeath()) co_return;
    if (currentTarget) Hit(*currentTarget);

    // The strike just made is already counted. With a maximum of 3, the counts 1 and 2 lead to
    // another leap, and 3 ends the chain.
    if (currentChainHitCount < maxChainHitCount) {
        if (const auto next = FindNextTarget()) co_return LeapTo(next, kChainSeconds, kChainDrop);
    }
    // Reached when the count is used up or nobody else is near.
    OnAttackAnimationFinished_Handler(EAnimationState::Attack);
}

Ref<BaseCharacter> SphereTranquility::FindNextTarget() {
    physicManager.OverlapSphere(hitDetectionPosition->Position(), HitRadius());
    for (const auto& collider : physicManager.ColliderResults()) {
        auto victim = Common::CharacterOn(collider->GetNode(), ownerChar);
        // Only the latest victim is left out, so with two enemies close together the chain can go
        // back and forth between them.
        if (victim && victim != currentTarget) return victim;
    }
    return nullptr;
}

}  // namespace Orbisvale::Weapon
