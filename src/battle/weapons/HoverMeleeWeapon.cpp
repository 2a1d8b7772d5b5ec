/*
 * Sends the blade to its target and strikes there. Attack starts the flight, a sound plays on
 * arrival, and Cut deals the hits when ExecuteAttackLogic is called.
 */
#include "battle/weapons/HoverMeleeWeapon.h"

#include "battle/characters/BaseCharacter.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"
#include "skills/hits/CharacterQueries.h"
#include "skills/hits/PooledEffect.h"

using namespace Engine;

namespace Orbisvale::Weapon {
namespace {

/// The one weapon with a sound of its own.
constexpr std::string_view kScytheCode = "W04";

}  // namespace

ENGINE_COMPONENT(HoverMeleeWeapon);

bool HoverMeleeWeapon::Attack() {
    // The target comes first, because AcquireTarget gives none while isAttacking is set.
    const auto target = AcquireTarget();
    if (!target) return false;

    HoverWeapon::Attack();
    PrepareFlight();
    const auto onArrival = [self = Ref(this)] { self->PlayAttackSound(); };
    // The target's position is read once at launch, so the blade does not follow an enemy that
    // moves on.
    Tween::Move(weaponAnchor, target->Position(), TimeFlyToTarget()).OnComplete(onArrival);
    return true;
}

void HoverMeleeWeapon::PlayAttackSound() const {
    if (GetNode()->name == kScytheCode) {
        SoundService::PlaySoundEffect(SoundService::PathOf(ESoundFx::sfx_HeroAttack, kScytheCode));
    } else {
        SoundService::PlaySoundEffect(ESoundFx::sfx_HeroAttack);
    }
}

Task<> HoverMeleeWeapon::Cut() {
    co_await PlayPooledEffect(onHitEffect, GetFloorPosition(hitDetectionPosition->Position()), RandomYaw());
    // The position is read again after the await, as the blade may have moved meanwhile.
    Common::ForEachCharacterIn(physicManager, hitDetectionPosition->Position(), HitRadius(), ownerChar,
                               [this](BaseCharacter& victim) { Hit(victim); });
}

}  // namespace Orbisvale::Weapon
