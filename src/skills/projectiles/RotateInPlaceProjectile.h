/// A whirling zone. It glides to its place, strikes everyone in its sphere in pulses, and fades out, still pulsing.
#pragma once

#include <memory>

#include "skills/projectiles/BaseProjectile.h"

namespace Engine {
class Material;
class ModelRenderer;
class WorldSprite;
}  // namespace Engine

namespace Orbisvale::Projectile {

class RotateInPlaceProjectile : public BaseProjectile {
public:
    static void Describe(Engine::Fields<RotateInPlaceProjectile>& fields);

    using BaseProjectile::Initialize;
    void Initialize(Engine::Ref<BaseCharacter> firer, HitCallback onHit, float life, float interval,
                    Engine::Vector3 destination, int hits);
    /// Begins the fade, after which it returns to the pool.
    void DisableObject() override;

protected:
    void UpdateProjectile() override;
    bool OnContactHandler(Engine::Collider& /*other*/) override { return false; }

private:
    void ShowModel();
    void Pulse();

    /// Carries a `WorldSprite`, which the zone spins, or a `ModelRenderer`.
    Engine::Ref<Engine::Node> projectileModel;
    /// Of the sprite, in degrees a second.
    float rotateSpeed = 100;
    /// Its radius is that of a pulse, whatever the node's scale.
    Engine::Ref<Engine::SphereCollider> sphereCollider;
    float defaultExposure = 3.4f;

    Engine::Ref<Engine::WorldSprite> spriteRenderer;
    Engine::Ref<Engine::ModelRenderer> meshRenderer;
    std::shared_ptr<Engine::Material> projectileMaterial;
    /// Until the fade begins.
    bool isActive = true;
    float remainLifeTime = 5;
    float timeBetweenHit = 1;
    /// Of the last pulse, even in an earlier life.
    float lastTimeRaycast = 0;
};

}  // namespace Orbisvale::Projectile
