/*
 * Dresses the basic flight in a particle body, trails and hit effects. Initialize wakes the body
 * and prepares pools for the hit effects, a contact that the base class counts sets those effects
 * off, and DisableObject whitens the colours and puts the body to sleep before the base class
 * returns the projectile to its pool.
 */
#include "skills/projectiles/ElementProjectile.h"

#include <cmath>

#include "battle/controller/BattleController.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Trail.h"
#include "engine/scene/Registration.h"
#include "skills/hits/PooledEffect.h"

using namespace Engine;

namespace Orbisvale::Projectile {
namespace {

/// Keeps the alpha, to eight bits.
Color Whitened(Color color) {
    // An alpha of 0.5 gives 127.5, rounds to 128 and comes back as about 0.502. Passing the result
    // through again leaves it as it is, so repeated returns to the pool do not shift it.
    return kWhite.WithAlpha(std::round(Clamp01(color.a) * 255) / 255);
}

}  // namespace

ENGINE_COMPONENT(ElementProjectile);

void ElementProjectile::Describe(Fields<ElementProjectile>& fields) {
    fields.Inherit<BaseProjectile>();
    fields.Add("projectileEffect", &ElementProjectile::projectileEffect);
    fields.Add("projectileTrails", &ElementProjectile::projectileTrails);
    fields.Add("onHitEffects", &ElementProjectile::onHitEffects);
}

void ElementProjectile::Initialize(Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) {
    BaseProjectile::Initialize(std::move(firer), std::move(onHit), speed, hits);
    // DisableObject switched this node off at the end of the last flight, so it has to be active
    // again before Play.
    projectileEffect->GetNode()->SetActive(true);
    projectileEffect->Play();
    for (const auto& effect : onHitEffects) BattleController::Instance()->AddToPoolIfNeeded(effect->GetNode());
    ClearTrails();
}

bool ElementProjectile::OnContactHandler(Collider& other) {
    if (!BaseProjectile::OnContactHandler(other)) return false;
    // The base class has just handled the contact, so this flag tells whether that contact was the
    // last. While hits remain, the body stays visible.
    if (projectileExpired) projectileEffect->Clear();
    PlayOnHitEffects().Forget();
    return true;
}

Task<> ElementProjectile::PlayOnHitEffects() {
    for (const auto& effect : onHitEffects) {
        // The effects start in list order, each after the await on the one before. Position and
        // rotation are read anew at each turn, not once at the moment of the hit.
        co_await PlayPooledEffect(effect->GetNode(), GetNode()->Position(), GetNode()->Rotation());
    }
}

void ElementProjectile::DisableObject() {
    for (const auto& effect : onHitEffects) effect->SetColor(Whitened(effect->GetColor()));
    projectileEffect->SetColor(Whitened(projectileEffect->GetColor()));
    projectileEffect->trailColor = Whitened(projectileEffect->trailColor);
    projectileEffect->Stop();
    projectileEffect->GetNode()->SetActive(false);
    ClearTrails();
    // Last, since whoever hears of the return may fire it again.
    BaseProjectile::DisableObject();
}

void ElementProjectile::ClearTrails() {
    for (const auto& trail : projectileTrails) trail->Clear();
}

}  // namespace Orbisvale::Projectile
