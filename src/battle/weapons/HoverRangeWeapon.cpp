/*
 * Fires a fan of pooled shots and turns their hits into damage. At the start a pool is set up
 * under the name of the template's node, and each shot is later drawn by that same name. An attack
 * corrects the hero's aim, then spawns the shots one after another at the muzzle and launches each
 * with a callback. A hit comes back through that callback, and the hero's projectile modifier is
 * read only then.
 */
#include "battle/weapons/HoverRangeWeapon.h"

#include "battle/characters/BaseCharacter.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"
#include "framework/services/ObjectPoolerService.h"
#include "framework/services/ServiceLocator.h"
#include "skills/projectiles/BaseProjectile.h"

using namespace Engine;
using Orbisvale::Projectile::BaseProjectile;

namespace Orbisvale::Weapon {
namespace {

constexpr int kPooledShots = 5;
constexpr float kShotSpeed = 20;
constexpr float kDegreesBetweenShots = 10;

}  // namespace

ENGINE_COMPONENT(HoverRangeWeapon);

void HoverRangeWeapon::Describe(Fields<HoverRangeWeapon>& fields) {
    fields.Inherit<HoverWeapon>();
    fields.Add("trSpawnProjectile", &HoverRangeWeapon::trSpawnProjectile);
    fields.Add("projectileTemplate", &HoverRangeWeapon::projectileTemplate);
}

const std::string& HoverRangeWeapon::PoolName() const {
    return projectileTemplate->GetNode()->name;
}

Task<> HoverRangeWeapon::AddShotPool() {
    objectPoolerService = co_await Tovrin::ServiceLocator::GetSceneServiceAsync<ObjectPoolerService>();
    // Weapons whose templates share a node name also share one pool, so a later one adds nothing.
    if (objectPoolerService->HasPool(PoolName())) co_return;
    co_await objectPoolerService->AddPool(PoolName(), projectileTemplate->GetNode(), objectPoolerService->GetNode(),
                                          kPooledShots);
}

Task<> HoverRangeWeapon::FireFan() {
    ownerChar->CorrectRotationBeforeAttack();
    const int count = AttackCount();
    // One shot always flies straight, so an even fan is lopsided.
    const int straight = count / 2;
    // With 3 shots `straight` is 1, and the turns are -10, 0 and 10 degrees. With 4 it is 2, and
    // they are -20, -10, 0 and 10.
    for (int index = 0; index < count; ++index) {
        const Vector3 angles =
            trSpawnProjectile->EulerAngles() + kUp * kDegreesBetweenShots * static_cast<float>(index - straight);
        const auto shot = co_await objectPoolerService->Spawn(PoolName(), trSpawnProjectile->Position(), Euler(angles));
        // If the pool yields no shot, the rest of the fan is dropped too.
        if (!shot) co_return;
        Launch(*shot->GetComponent<BaseProjectile>());
    }
}

void HoverRangeWeapon::Launch(BaseProjectile& shot) {
    SoundService::PlaySoundEffect(ESoundFx::sfx_HeroAttack);
    // A shot may still be in flight when the weapon goes, so the callback checks for the weapon
    // before it passes the hit on.
    const auto onHit = [self = Ref(this)](BaseProjectile&, Node* hitObject, Vector3) {
        if (self) self->OnHitHandler(hitObject);
    };
    shot.Initialize(ownerChar, onHit, kShotSpeed, 1);
}

void HoverRangeWeapon::OnHitHandler(Node* hitObject) const {
    if (!hitObject) return;
    if (const auto victim = hitObject->GetComponent<BaseCharacter>()) Hit(*victim, ownerChar->projectileDamageModify);
}

}  // namespace Orbisvale::Weapon
