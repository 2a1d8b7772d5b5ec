/// Something that hangs in the air, trembling, and then falls. It passes through characters: only its landing is
/// reported, and the firer strikes the area.
#pragma once

#include "engine/tween/Tween.h"
#include "skills/projectiles/BaseProjectile.h"

namespace Orbisvale::Projectile {

class DropProjectile : public BaseProjectile {
public:
    static void Describe(Engine::Fields<DropProjectile>& fields);

    /// Before `Initialize`.
    void SetHoverTime(float seconds) { hoverTime = seconds; }
    void Initialize(Engine::Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) override;

protected:
    /// How far above the ground the effects of a landing appear.
    static constexpr Engine::Vector3 kEffectLift{0, 0.5f, 0};

    static bool IsGround(const Engine::Collider& collider);

    void UpdateProjectile() override;
    bool OnContactHandler(Engine::Collider& other) override;

    /// A child that shows until the landing.
    Engine::Ref<Engine::Node> vfxInitialize;

private:
    void ShowBody(bool shown);

    Engine::Ref<Engine::Node> objModel;
    float hoverTime = 1;
    float hoverTimer = 0;
    /// Of the model, in degrees a second.
    float rotationSpeed = 0;
    Engine::Tween shake;
};

/// Also puts a copy of its `vfxInitialize` on the ground where it will land. That copy must switch itself off.
class DropProjectileShowTarget : public DropProjectile {
public:
    void Initialize(Engine::Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) override;
};

}  // namespace Orbisvale::Projectile
