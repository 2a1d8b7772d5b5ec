/*
 * Ties the hero's floating weapon to its animator and to the hero's own figures. Initialize hooks
 * ExecuteAttackLogic to the animator's event, so Attack merely announces the attack and starts the
 * clip, and the effect follows when the clip calls back. A subclass can put its blow or shots into
 * that logic and hand each victim to Hit, which joins the hero's stats with the weapon's data.
 * OnWeaponDestroy undoes the hook and lets go of the nodes.
 */
#include "battle/weapons/HoverWeapon.h"

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/Hits.h"
#include "battle/characters/PlayerControl.h"
#include "content/models/WeaponModel.h"
#include "engine/scene/Registration.h"
#include "skills/hits/CharacterQueries.h"

using namespace Engine;

namespace Orbisvale::Weapon {
namespace {

constexpr float kSweepRadius = 1;

}  // namespace

ENGINE_COMPONENT(HoverWeapon);

void HoverWeapon::Describe(Fields<HoverWeapon>& fields) {
    fields.Inherit<BaseWeapon>();
    fields.Add("weaponAnchor", &HoverWeapon::weaponAnchor);
    fields.Add("hitDetectionPosition", &HoverWeapon::hitDetectionPosition);
}

void HoverWeapon::Initialize(BaseCharacter* ownerCharacter) {
    BaseWeapon::Initialize(ownerCharacter);
    player = ownerChar.As<PlayerControl>();
    weaponAnimatorControl = GetNode()->FindComponentBelow<Character::AnimatorControl>();
    weaponAnimatorControl->OnExecuteAttackLogic_Action = [self = Ref(this)] {
        if (self) self->ExecuteAttackLogic();
    };
}

void HoverWeapon::OnWeaponDestroy() {
    BaseWeapon::OnWeaponDestroy();
    // The hook goes first, while the animator can still be reached; two lines on, the reference to
    // it is cleared.
    if (weaponAnimatorControl) weaponAnimatorControl->OnExecuteAttackLogic_Action = nullptr;
    weaponAnchor = nullptr;
    hitDetectionPosition = nullptr;
    weaponAnimatorControl = nullptr;
    player = nullptr;
}

void HoverWeapon::OnOwnerDeath() {
    // Flights can run on the weapon's node as well as on the anchor, so both are stopped before
    // the anchor is hidden.
    Tween::KillAll(GetNode());
    Tween::KillAll(weaponAnchor);
    weaponAnchor->SetActive(false);
}

bool HoverWeapon::CanAttack() const {
    return player && IsReady(player->WeaponModifyAtkSpd());
}

bool HoverWeapon::Attack() {
    BaseWeapon::Attack();
    RaiseAttackBegin();
    // The end of the attack is reported by the animator through this callback, not by this method,
    // which returns at once.
    weaponAnimatorControl->PlayAnimationAttack(AttackEndCallback());
    return true;
}

float HoverWeapon::GetWeaponAttackPower() const {
    // Without a player or loaded data the power is 0, so callers need no check of their own.
    return player && data ? player->GetWeaponAttackPower(data->DamageType()) : 0;
}

Ref<BaseCharacter> HoverWeapon::FindTargetAhead() {
    physicManager.SphereCastAll(ownerChar->Position(), kSweepRadius, ownerChar->CurrentWeaponForward(),
                                fDistanceToAttack);
    // Results on which no character is found are passed over; if none is left, the answer is null.
    for (const CastHit& hit : physicManager.RaycastResults()) {
        if (auto victim = Common::CharacterOn(hit.collider->GetNode(), ownerChar)) return victim;
    }
    return nullptr;
}

float HoverWeapon::HitRadius() const {
    return data ? data->HitRadius() : 0;
}

void HoverWeapon::Hit(BaseCharacter& victim, float damageFactor) const {
    // The factor scales the attack power alone: a power of 40 with a factor of 1.5 gives 60, while
    // the critical chance and factor stay as the hero has them.
    StrikeWithElement(victim, {.attacker = ownerChar,
                               .attackDamage = GetWeaponAttackPower() * damageFactor,
                               .attackElement = weaponElement,
                               .damageType = data ? data->DamageType() : EDamageType::Physic,
                               .damageCritChance = player->WeaponModifyCritRate(),
                               .damageCritFactor = player->WeaponModifyCritDamage(),
                               .pushForce = PushAwayFromOwner(victim)});
}

}  // namespace Orbisvale::Weapon
