/// A spinning crescent that cuts through everything but terrain, and shrinks to nothing over its life time.
#pragma once

#include <unordered_map>

#include "skills/projectiles/BaseProjectile.h"

namespace Orbisvale::Projectile {

class Moonslash : public BaseProjectile {
public:
    static void Describe(Engine::Fields<Moonslash>& fields);

    void Initialize(Engine::Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) override;

protected:
    void UpdateProjectile() override;
    bool OnContactHandler(Engine::Collider& other) override;

private:
    void SetSize(float fraction);

    Engine::Ref<Engine::Node> objSprite;
    Engine::Ref<Engine::BoxCollider> boxCollider;
    /// At the start of a flight.
    Engine::Vector3 colliderBoxSize{1};
    /// The least time between two hits on one node.
    float timeBetweenHit = 1;
    /// Of the image, in degrees a second.
    float rotateSpeed = 20;

    float currentLifeTime = 5;
    /// When each node was last hit, even in an earlier flight.
    std::unordered_map<Engine::Ref<Engine::Node>, float> hitObjects;
};

}  // namespace Orbisvale::Projectile
