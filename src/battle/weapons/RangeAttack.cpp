/*
 * Fires an enemy's volley from a pool and passes its hits on to the hero. Initialize readies the
 * pool, and ExecuteAttackLogic fixes the origin and the aim once for the whole volley. FireVolley
 * then waits for each shot in turn, and Launch gives it an owner, a speed and a callback. Since
 * spawning is asynchronous, the hero may move meanwhile without changing the line of the remaining
 * shots.
 */
#include "battle/weapons/RangeAttack.h"

#include <algorithm>

#include "battle/characters/Hits.h"
#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleConstants.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemyControl.h"
#include "engine/scene/Registration.h"
#include "skills/projectiles/HomingProjectile.h"

using namespace Engine;
using Orbisvale::Projectile::BaseProjectile;

namespace Orbisvale {
namespace {

/// Shots beyond the table follow its last.
Quaternion FanTurn(int shot) {
    // The cast gives both arguments of std::min the same type, which it requires. With a table of
    // 5 angles, shot 7 would take the one at index 4.
    const auto& angles = ConstantBattle::angleOffsetsBy10;
    return AngleAxis(angles[std::min(static_cast<std::size_t>(shot), angles.size() - 1)], kUp);
}

}  // namespace

ENGINE_COMPONENT(RangeAttack);

void RangeAttack::Describe(Fields<RangeAttack>& fields) {
    fields.Inherit<BaseWeapon>();
    fields.Add("projectileTemplate", &RangeAttack::projectileTemplate);
    fields.Add("projectileCount", &RangeAttack::projectileCount).Add("projectileSpeed", &RangeAttack::projectileSpeed);
}

void RangeAttack::Initialize(BaseCharacter* ownerCharacter) {
    EnemyAttack::Initialize(ownerCharacter);
    // An attack without a template is no error later on: ExecuteAttackLogic checks for it again
    // and fires nothing.
    if (!projectileTemplate) return Log::Error("The projectile template of {} is not assigned", GetNode()->Path());
    BattleController::Instance()->AddToPoolIfNeeded(projectileTemplate->GetNode());
}

void RangeAttack::ExecuteAttackLogic() {
    if (!projectileTemplate || !IsPlayerInAttackRange()) return;
    const auto enemy = ownerChar.As<EnemyControl>();
    // An owner that is not an EnemyControl has no hit point to fire from, so the fan starts at its
    // position and takes the default rotation instead of an aim.
    if (!enemy) return FireVolley(ownerChar->Position(), {}).Forget();

    const Vector3 origin = enemy->HitDetectPosition()->Position();
    const Vector3 hero = BattleController::Instance()->playerControl()->Position();
    // The height is kept in this direction, so shots tilt up or down toward the hero.
    FireVolley(origin, LookRotation(Normalized(hero - origin))).Forget();
}

Task<> RangeAttack::FireVolley(Vector3 origin, Quaternion aim) {
    for (int index = 0; index < projectileCount; ++index) {
        // The fan's turn stands on the left and so is made around the world's up axis after
        // aiming. The other way round, it would turn around the tilted axis of the aim.
        const auto shot = co_await BattleController::Instance()->GetObjectFromPool<BaseProjectile>(
            projectileTemplate->GetNode(), origin, FanTurn(index) * aim);
        // One failed spawn ends the volley; shots already launched fly on.
        if (!shot) co_return;
        Launch(shot);
    }
}

void RangeAttack::Launch(const Ref<BaseProjectile>& shot) {
    const auto onHit = [self = Ref(this)](BaseProjectile&, Node* hitObj, Vector3) {
        if (self) self->OnProjectileHit(hitObj);
    };
    // A homing shot must also be told whom to follow, so it is set up through its own Initialize.
    if (const auto homing = shot.As<Projectile::HomingProjectile>()) {
        homing->Initialize(BattleController::Instance()->playerControl(), ownerChar, onHit, projectileSpeed, 1);
    } else {
        shot->Initialize(ownerChar, onHit, projectileSpeed, 1);
    }
    shot->SetIgnoreClass<EnemyControl>();
}

void RangeAttack::OnProjectileHit(Node* hitObj) const {
    if (!hitObj) return;
    // Only the hero takes damage here; a hit on anything else has no effect from this weapon.
    if (const auto hero = hitObj->GetComponent<PlayerControl>()) StrikeWithElement(*hero, MakeHit());
}

}  // namespace Orbisvale
