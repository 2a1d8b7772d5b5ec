/// An enemy that, once within its weapon's range, circles the hero while it reloads and spirals in to half that range.
/// It stands still whenever it is ready to fire.
#pragma once

#include "battle/enemies/EnemyControl.h"

namespace Orbisvale {

class GunCrawlerControl : public EnemyControl {
public:
    bool IsOrbiting() const { return isOrbiting; }
    /// Takes up the circle on which it happens to stand.
    void StartOrbit();
    void UpdateOrbit();

    void UpdateMovement() override;
    Engine::Vector3 GetMoveDirection(Engine::Vector3 targetPosition) override;

protected:
    void MoveWithCurrentDirection() override;
    void UpdateRotation() override;
    bool CanWeaponAttack() const override;

private:
    void PickDirection();
    void SetOrbitRadius(float radius);

    float orbitRadius = 0;
    /// Degrees about the hero, from +X toward +Z.
    float currentAngle = 0;
    /// The sense of the circling: 1 or -1.
    float direction = 1;
    Engine::Vector3 orbitMoveDirection{0};
    bool isOrbiting = false;
    float timeBetweenDirectionChange = 10;
    /// Counts down to the next pick.
    float lastTimeDirectionChange = 0;
};

}  // namespace Orbisvale
