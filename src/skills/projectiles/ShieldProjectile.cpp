/*
 * Makes a shield follow its anchor and pass its contacts on through ReportHit. A contact costs
 * nothing by itself: OnShieldHit has to be called for that, and it either ends the shield or has
 * Recover switch the collider off for a while.
 */
#include "skills/projectiles/ShieldProjectile.h"

#include "battle/characters/BaseCharacter.h"
#include "engine/render/StepSmoothing.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Orbisvale::Projectile::ShieldProjectile);

using namespace Engine;

namespace Orbisvale::Projectile {
namespace {

constexpr float kRecoverySeconds = 1;

}  // namespace

void ShieldProjectile::Initialize(Ref<BaseCharacter> firer, HitCallback onHit, float speed, float /*orbitRadius*/,
                                  float hp) {
    BaseProjectile::Initialize(std::move(firer), std::move(onHit), speed, 1);
    shieldHP = hp;
    if (const auto smoothing = GetComponent<StepSmoothing>())
        smoothing->KeepPaceWith(owner->GetComponent<StepSmoothing>());
}

void ShieldProjectile::UpdateProjectile() {
    if (shieldAnchor) GetNode()->SetPosition(shieldAnchor->Position());
}

void ShieldProjectile::OnContactEnter(Collider& other) {
    // One step can bring several contacts, of which the first may have begun the recovery.
    if (!hasInitialized || projectileExpired || !projectileCollider->IsEnabled()) return;
    // The firer's own node is left out, so a shield never reports the one it protects.
    if (other.GetNode() != owner->GetNode()) ReportHit(other.GetNode());
}

void ShieldProjectile::OnShieldHit() {
    shieldHP -= 1;
    // A shield of 3 points drops to 2 and then 1, recovering each time, and the third hit ends it.
    if (shieldHP <= 0) {
        // Raised before the shield is disabled, so that OnContactEnter turns away further contacts
        // from the same step.
        projectileExpired = true;
        DisableObject();
    } else if (projectileCollider) {
        StartRoutine(Recover());
    }
}

Task<> ShieldProjectile::Recover() {
    projectileCollider->SetEnabled(false);
    co_await Wait::Seconds(kRecoverySeconds);
    projectileCollider->SetEnabled(true);
}

}  // namespace Orbisvale::Projectile
