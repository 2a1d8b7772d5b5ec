/*
 * Flies like the basic shot while its image and collider shrink with the life that is left.
 * Contacts are limited by a wait for each node instead of by a hit count, and terrain or the end
 * of its life stops it.
 */
#include "skills/projectiles/Moonslash.h"

#include "engine/scene/Registration.h"

using namespace Engine;

namespace Orbisvale::Projectile {

ENGINE_COMPONENT(Moonslash);

void Moonslash::Describe(Fields<Moonslash>& fields) {
    fields.Inherit<BaseProjectile>();
    fields.Add("objSprite", &Moonslash::objSprite).Add("boxCollider", &Moonslash::boxCollider);
    fields.Add("colliderBoxSize", &Moonslash::colliderBoxSize).Add("timeBetweenHit", &Moonslash::timeBetweenHit);
    fields.Add("rotateSpeed", &Moonslash::rotateSpeed);
}

void Moonslash::Initialize(Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) {
    BaseProjectile::Initialize(std::move(firer), std::move(onHit), speed, hits);
    // Needs a lifeTime above 0, set before this call: the update divides by it, and a flight that
    // starts at 0 or less ends at once.
    currentLifeTime = lifeTime;
    SetSize(1);
}

void Moonslash::UpdateProjectile() {
    if (currentLifeTime <= 0) return Expire(0);

    currentLifeTime -= Time::Delta();
    BaseProjectile::UpdateProjectile();
    objSprite->Rotate({0, 0, rotateSpeed * Time::Delta()});
    SetSize(Clamp01(currentLifeTime / lifeTime));
}

void Moonslash::SetSize(float fraction) {
    objSprite->SetLocalScale(Vector3(fraction));
    // Only width and depth shrink. A box of (4, 2, 4) at half size becomes (2, 2, 2), so its reach
    // in height stays.
    boxCollider->SetSize(WithY(colliderBoxSize * fraction, colliderBoxSize.y));
}

bool Moonslash::OnContactHandler(Collider& other) {
    if (CheckHitTerrain(other)) return true;
    if (IsOwner(other)) return false;

    const auto [lastHit, isFirst] = hitObjects.try_emplace(other.GetNode());
    // The isFirst test lets a new node be hit even when the clock is still below timeBetweenHit. A
    // refused contact does not restart the wait.
    if (!isFirst && Time::Now() - lastHit->second < timeBetweenHit) return false;
    lastHit->second = Time::Now();
    ReportHit(other.GetNode());
    return true;
}

}  // namespace Orbisvale::Projectile
