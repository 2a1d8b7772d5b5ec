/// An enemy of the waves, an elite or a mini-boss: it takes its stats from its row and the difficulty, follows a path
/// to the hero, stands to attack, and rolls its drops.
#pragma once

#include "battle/characters/BaseCharacter.h"
#include "engine/scene/Layers.h"

namespace Engine {
class PathAgent;
struct Path;
}  // namespace Engine
namespace Orbisvale::Data::CMS {
class EnemyModel;
}

class EnemyControl : public Orbisvale::BaseCharacter {
public:
    static void Describe(Engine::Fields<EnemyControl>& fields);

    /// `row` is an `EnemyModel`. Done at once.
    Engine::Task<> Initialize(Orbisvale::ContentRow row) override;
    void LoadData(const Orbisvale::ContentRow& row) override;
    void ResetCharacter() override;
    /// After `Initialize`, for the rest of this life.
    void UpgradeToElite();
    void UpdateDebugText() override;
    bool TakeDamage(Orbisvale::DamageData& damageData) override;
    void Death() override;

    const std::shared_ptr<Orbisvale::Data::CMS::EnemyModel>& EnemyModel() const { return enemyModel; }
    bool IsBoss() const;
    int PolygonCount() const { return polygonCount; }
    /// Where its melee and charge hits are tested.
    const Engine::Ref<Engine::Node>& HitDetectPosition() const { return hitDetectPosition; }

    Engine::Ref<Orbisvale::BaseWeapon> CurrentWeapon() const override;
    void UpdateAttack() override;
    void CorrectRotationBeforeAttack() override;

    /// Asks for a path, unless one is on its way.
    void CalculatePath(Engine::Vector3 targetPosition);
    void OnPathComplete(const Engine::Path& computed);
    void ManuallySetPath(const Engine::Path& computed);
    /// Along the path, and straight at the target where there is none.
    virtual Engine::Vector3 GetMoveDirection(Engine::Vector3 targetPosition);

    int XpDrop() const { return xpDrop; }
    /// How far above the enemy its drops appear.
    float DropItemOffset() const { return dropItemOffset; }
    /// Rolls, and yields the ids of the rewards that drop. Each counts against the battle's limit for its item, and
    /// each miss makes that reward a little likelier.
    std::vector<std::string> GetDropItemID();

protected:
    void OnDestroyCharacter() override;
    void MoveWithCurrentDirection() override;
    void UpdateRotation() override;

    virtual void OnAttackBegin_Handler(bool stopToAttack);
    virtual void OnAttackEnd_Handler(bool /*stopToAttack*/) {}
    /// While this holds, the enemy stands.
    virtual bool CanWeaponAttack() const { return IsPlayerInAnyRange(); }
    bool IsPlayerInAnyRange() const;

    Engine::Ref<Engine::Node> hitDetectPosition;
    std::shared_ptr<Orbisvale::Data::CMS::EnemyModel> enemyModel;

private:
    void ClearPath();

    /// Templates may state these two, but enemies do not avoid each other by them: they only collide.
    float avoidanceRadius = 1;
    Engine::LayerMask agentLayer;
    Engine::Ref<Engine::PathAgent> seeker;
    int polygonCount = 0;
    float dropItemOffset = 0;

    std::vector<Engine::Vector3> path;
    std::size_t currentWaypoint = 0;
    int xpDrop = 0;
    /// The node's scale from before it became an elite.
    std::optional<Engine::Vector3> ordinaryScale;
};
