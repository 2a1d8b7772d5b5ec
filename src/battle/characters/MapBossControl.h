/// The base of the bosses that wait in the stages' arenas. A boss has no weapon and no controller: its state machine
/// moves it and does all its fighting, from `UpdateMovement`.
#pragma once

#include "battle/characters/BaseCharacter.h"

namespace Engine {
class Collider;
}

namespace Orbisvale::Data::CMS {
class EnemyModel;
}

namespace Orbisvale::Character {

class MapBossControl : public BaseCharacter {
public:
    static void Describe(Engine::Fields<MapBossControl>& fields);

    const Engine::Ref<Engine::Node>& ObjModelAnchor() const { return objModelAnchor; }
    const std::shared_ptr<Data::CMS::EnemyModel>& EnemyModel() const { return enemyModel; }

    void LoadData(const ContentRow& row) override;
    /// Its numbers float clear of its bulk.
    bool TakeDamage(DamageData& damageData) override;
    void Death() override;

    void LookAtPlayer();
    /// One fixed step, straight at the hero.
    virtual void MoveTowardPlayer(float speedModify);
    /// The hero's weapon only aims at what can be damaged.
    void SetPlayerAutoTargetToSelf(bool canAttack) { canBeDamaged = canAttack; }

protected:
    /// The share of a hit that a boss takes while it makes its entrance.
    static constexpr float kGuardedDamage = 0.1f;

    void Step(Engine::Vector3 direction, float speedModify);
    void TurnTo(Engine::Vector3 point);

    Engine::Ref<Engine::Node> objModelAnchor;
    Engine::Ref<Engine::Collider> bossCollider;
    std::shared_ptr<Data::CMS::EnemyModel> enemyModel;
};

}  // namespace Orbisvale::Character
