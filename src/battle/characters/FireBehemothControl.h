/// The fire boss. It walks in and roars, then hunts the hero with steered charges that leave burning cracks, inside a
/// ring of fire that burns for as long as it lives.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/characters/MapBossControl.h"

namespace Engine {
class PathAgent;
class SphereCollider;
}  // namespace Engine

namespace Orbisvale::Projectile {
class BaseProjectile;
}

namespace Orbisvale::Character {

class FireBehemothControl : public MapBossControl {
public:
    /// Nothing enters `Walk`.
    enum class EFireBehemothState {
        Spawn = 0,
        Idle = 1,
        StartCharge = 2,
        Charge = 3,
        Roar = 4,
        Walk = 5,
        Follow = 6,
        Die = 7
    };

    static void Describe(Engine::Fields<FireBehemothControl>& fields);

    Engine::Task<> Initialize(ContentRow row) override;
    void UpdateMovement() override;
    bool TakeDamage(DamageData& damageData) override;
    void Death() override;
    /// Along a path where there is one.
    void MoveTowardPlayer(float speedModify) override;

    EFireBehemothState CurrentState() const { return currentState; }
    /// Nothing leaves `Die`.
    void UpdateState(EFireBehemothState next);
    bool CanCharge();

private:
    static constexpr std::string_view Anim_Walk = "walk";
    static constexpr std::string_view Anim_Run = "run";
    static constexpr std::string_view Anim_Skill = "skill";

    // FireBehemothControl.cpp: deciding and walking.
    void StepState();
    void StartRoar();
    void FinishRoar();
    bool SeesPlayer();
    void RequestPath();
    void ResetAnimation();
    void Animate(std::string_view parameter);
    static void PlaySound(std::string_view number);

    // FireBehemothControlAttacks.cpp: the charge, the ring and the cracks.
    void WindUpCharge();
    void BeginCharge();
    void UpdateChargingOverlap();
    void UpdateChargeMovement();
    void HitPlayerAndEndCharge();
    void DealChargeDamage(BaseCharacter& hitChar);
    void EndCharge();
    void UpdateFireRingOverlap();
    Engine::Task<> SpawnFireCrack();
    void OnFireCrackDealDamage(Projectile::BaseProjectile& projectile, Engine::Node* hitObj, Engine::Vector3 hitPoint);

    Engine::Ref<Engine::Node> objFireRing;
    float fireRingRadius = 4;
    Engine::Ref<Engine::Node> objFireCrackTemplate;
    float fireCrackScale = 6;
    Engine::Ref<Engine::Node> objChargeVFX;
    /// It hides itself.
    Engine::Ref<Engine::Node> objChargeHitVFX;
    /// For this many seconds a charge still follows the hero.
    float timeChargeCanChangeDirection = 1;
    /// A charge that comes this near has hit.
    float minDistanceToCharge = 1.7f;
    Engine::Ref<Engine::SphereCollider> chargeDetector;
    Engine::Ref<Engine::PathAgent> seeker;
    EFireBehemothState currentState = EFireBehemothState::Idle;

    // What is named "last" or "time" is a moment in game time.
    float lastDealEternalDamageTime = 0;
    float dealEternalDamageInterval = 0.5f;
    float lastDealEternalDebuffTime = 0;
    float dealEternalDebuffInterval = 2;
    Engine::Vector3 chargeDirection{0};
    Engine::Vector3 chargeStartPosition{0};
    float chargeDistance = 20;
    float lastSpawnFireCrack = 0;
    float spawnFireCrackInterval = 2;
    float fireCrackLifeTime = 5;
    float timeStartCharge = 0;
    float timeLastCharge = 0;
    float chargeCooldown = 2;

    std::vector<Engine::Vector3> path;
    std::size_t currentWaypoint = 0;
    /// What never blocks its view.
    std::array<Engine::Ref<Engine::Node>, 2> ignoreList;
};

}  // namespace Orbisvale::Character
