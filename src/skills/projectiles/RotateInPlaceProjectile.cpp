/*
 * Runs a timed area hit on a pooled node. Initialize sets the clock and starts the glide, and
 * UpdateProjectile then spins the sprite, counts the life down and sends out a pulse at each
 * interval. When the life runs out, DisableObject lowers `isActive` and starts a fade, and the end
 * of that fade calls the base DisableObject. ShowModel's findings decide what fades: the sprite
 * first, else the material, and with neither the zone ends at once.
 */
#include "skills/projectiles/RotateInPlaceProjectile.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Registration.h"
#include "skills/hits/CharacterQueries.h"

ENGINE_COMPONENT(Orbisvale::Projectile::RotateInPlaceProjectile);

using namespace Engine;

namespace Orbisvale::Projectile {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr std::string_view kExposure = "_Exposure";

}  // namespace

void RotateInPlaceProjectile::Describe(Fields<RotateInPlaceProjectile>& fields) {
    fields.Inherit<BaseProjectile>();
    fields.Add("projectileModel", &RotateInPlaceProjectile::projectileModel)
        .Add("rotateSpeed", &RotateInPlaceProjectile::rotateSpeed)
        .Add("sphereCollider", &RotateInPlaceProjectile::sphereCollider)
        .Add("defaultExposure", &RotateInPlaceProjectile::defaultExposure);
}

void RotateInPlaceProjectile::Initialize(Ref<BaseCharacter> firer, HitCallback onHit, float life, float interval,
                                         Vector3 destination, int hits) {
    BaseProjectile::Initialize(std::move(firer), std::move(onHit), 0, hits);
    lifeTime = remainLifeTime = life;
    timeBetweenHit = interval;
    // A pooled zone keeps its members, and its last fade left this false. Unless it is raised
    // again, DisableObject would return at once and the zone would never end.
    isActive = true;
    if (projectileModel) ShowModel();
    Tween::Move(GetNode(), destination, kGlideSeconds).Ease(EEase::Linear);
}

void RotateInPlaceProjectile::ShowModel() {
    spriteRenderer = projectileModel->GetComponent<WorldSprite>();
    // The last fade left the sprite transparent, so a reused zone needs its colour back.
    if (spriteRenderer) spriteRenderer->SetColor(kWhite);

    meshRenderer = projectileModel->GetComponent<ModelRenderer>();
    if (!meshRenderer) return;
    projectileMaterial = meshRenderer->OwnMaterial();
    projectileMaterial->SetFloat(kExposure, defaultExposure);
}

void RotateInPlaceProjectile::UpdateProjectile() {
    remainLifeTime -= Time::Delta();
    if (spriteRenderer) spriteRenderer->GetNode()->Rotate({0, 0, rotateSpeed * Time::Delta()});
    // The remaining life stays at or below zero throughout the fade, so this call repeats on every
    // update. The flag in DisableObject lets only the first one through.
    if (remainLifeTime <= 0) DisableObject();
    // With an interval of 0.5 and the last pulse at 10.0, the next comes in the first update at or
    // after 10.5.
    if (hasInitialized && Time::Now() - lastTimeRaycast >= timeBetweenHit) Pulse();
}

void RotateInPlaceProjectile::Pulse() {
    lastTimeRaycast = Time::Now();
    Common::ForEachCharacterIn(physicManager, GetNode()->Position(), sphereCollider->Radius(), owner,
                               [this](BaseCharacter& character) { ReportHit(character.GetNode()); });
}

void RotateInPlaceProjectile::DisableObject() {
    if (!std::exchange(isActive, false)) return;

    const auto returnToPool = [this] { BaseProjectile::DisableObject(); };
    if (spriteRenderer) {
        Tween::Tint(spriteRenderer, kWhite.WithAlpha(0), kFadeSeconds).OnComplete(returnToPool);
    } else if (projectileMaterial) {
        const auto expose = [this](float exposure) { projectileMaterial->SetFloat(kExposure, exposure); };
        Tween::Value(this, defaultExposure, 0.0f, kFadeSeconds, expose).OnComplete(returnToPool);
    } else {
        // With no fade to wait for, the glide may still be running, and would go on moving the
        // node after its return.
        Tween::KillAll(GetNode());
        returnToPool();
    }
}

}  // namespace Orbisvale::Projectile
