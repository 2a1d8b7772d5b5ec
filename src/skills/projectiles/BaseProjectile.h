/// A pooled shot. It moves itself, expires by time, distance or hits, and returns to its pool. It never deals damage:
/// each hit is reported to whoever fired it.
#pragma once

#include <functional>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "skills/hits/PhysicManager.h"

namespace Orbisvale {
class BaseCharacter;
}

namespace Orbisvale::Projectile {

class BaseProjectile : public Engine::Component, public Engine::ContactListener {
public:
    /// The projectile, the node that it hit, and the projectile's position.
    using HitCallback = std::function<void(BaseProjectile&, Engine::Node*, Engine::Vector3)>;

    static void Describe(Engine::Fields<BaseProjectile>& fields);

    /// A speed of 0 keeps the one that it has.
    virtual void Initialize(Engine::Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits);
    /// The return to the pool.
    virtual void DisableObject();
    /// Each of these two limits lifts the other.
    void SetLifeTime(float seconds);
    void SetMaxTravelDistance(float distance);
    void ClearActions();

    bool ProjectileExpired() const { return projectileExpired; }
    const Engine::Ref<BaseCharacter>& Owner() const { return owner; }

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnContactEnter(Engine::Collider& other) override;

    std::function<void(BaseProjectile&)> OnDisableAction;

protected:
    virtual void UpdateExpireCondition();
    virtual void UpdateProjectile();
    virtual bool OnContactHandler(Engine::Collider& other);
    /// Calls `OnHitAction`, which may disable the projectile meanwhile.
    void ReportHit(Engine::Node* hitObject);

    float lifeTime = 20;
    Common::PhysicManager physicManager{16};
    bool hasInitialized = false;
    Engine::Ref<Engine::Collider> projectileCollider;
    bool projectileExpired = false;
    Engine::Ref<BaseCharacter> owner;
    HitCallback OnHitAction;
};

}  // namespace Orbisvale::Projectile
