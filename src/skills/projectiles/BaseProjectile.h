/// A pooled shot. It moves itself, expires by time, distance or hits, and returns to its pool. It never deals damage:
/// each hit is reported to whoever fired it.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

    /// Starts a level flight from where the node is. A speed of 0 keeps the one that it has, and the firer's pierce is
    /// added to `hits`.
    virtual void Initialize(Engine::Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits);
    /// The return to the pool.
    virtual void DisableObject();
    /// Each of these two limits lifts the other, and outlasts the flight.
    void SetLifeTime(float seconds);
    void SetMaxTravelDistance(float distance);
    /// After `Initialize`: this flight also passes through whatever carries one of these components.
    template <class... Classes>
    void SetIgnoreClass() {
        (ignoreClass.push_back(&Carries<Classes>), ...);
    }
    void ClearActions();

    float SpawnTime() const { return spawnTime; }
    const Engine::Ref<Engine::Node>& HitVfxTemplate() const { return hitVfxTemplate; }
    /// Spent, and lingering for a moment where it struck.
    bool ProjectileExpired() const { return projectileExpired; }
    const Engine::Ref<BaseCharacter>& Owner() const { return owner; }
    /// With the owner's modifier.
    float Speed() const;

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnContactEnter(Engine::Collider& other) override;

    std::function<void(BaseProjectile&)> OnDisableAction;

protected:
    virtual void UpdateExpireCondition();
    virtual void UpdateProjectile();
    /// True when the contact counted, as a hit or as terrain.
    virtual bool OnContactHandler(Engine::Collider& other);
    virtual void SpawnHitVFX(Engine::Vector3 position);

    bool IsInFlight() const { return hasInitialized && !projectileExpired; }
    bool IsOwner(const Engine::Collider& collider) const;
    /// Terrain spends the projectile, however many hits it has left, and is not reported.
    bool CheckHitTerrain(const Engine::Collider& collider);
    /// Stops it now, and returns it to the pool after `lingerSeconds`.
    void Expire(float lingerSeconds);
    /// Calls `OnHitAction`, which may disable the projectile meanwhile.
    void ReportHit(Engine::Node* hitObject);
    void Advance(float speed);

    static constexpr float kNoLimit = -1;

    float lifeTime = 20;
    float fSpeed = 20;
    Engine::Ref<Engine::Node> hitVfxTemplate;
    Common::PhysicManager physicManager{16};
    float maxTravelDistance = kNoLimit;
    float spawnTime = 0;
    Engine::Vector3 spawnPosition{0};
    bool hasInitialized = false;
    Engine::Ref<Engine::Collider> projectileCollider;
    /// Hits left.
    int hitCount = 1;
    bool projectileExpired = false;
    Engine::Ref<BaseCharacter> owner;
    HitCallback OnHitAction;

private:
    template <class T>
    static bool Carries(const Engine::Node& node) {
        return node.GetComponent<T>();
    }

    bool PassesThrough(const Engine::Collider& collider) const;

    std::vector<bool (*)(const Engine::Node&)> ignoreClass;
    std::vector<std::string> ignoreTag;
};

}  // namespace Orbisvale::Projectile
