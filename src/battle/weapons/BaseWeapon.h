/// The base of the enemies' attacks and of the hero's floating weapons. Its owner drives the cycle: try, attack, hit
/// on the clip's event, end. The cooldown runs from the end.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/characters/DamageData.h"
#include "content/GameEnums.h"
#include "engine/scene/Component.h"
#include "skills/hits/PhysicManager.h"

namespace Engine {
class ParticleEffect;
}

namespace Orbisvale {

namespace Data::CMS {
class WeaponModel;
}

class BaseWeapon : public Engine::Component {
public:
    static void Describe(Engine::Fields<BaseWeapon>& fields);

    virtual void Initialize(BaseCharacter* ownerCharacter);
    virtual void LoadWeaponData(const std::string& inputWeaponID);
    virtual bool CanAttack() const;
    virtual void TryToAttack();
    /// False when no attack began.
    virtual bool Attack();
    /// The hit itself.
    virtual void ExecuteAttackLogic() {}
    virtual void OnAttackAnimationFinished_Handler(EAnimationState animationState);
    virtual void EndAttack();
    virtual void OnOwnerDeath() {}
    void OnDestroyed() override { OnWeaponDestroy(); }

    bool CanBeDisrupted() const { return canBeDisrupted; }
    bool StopToAttack() const { return bStopToAttack; }
    float DistanceToAttack() const { return fDistanceToAttack; }
    float LastAttackTime() const { return lastAttackTime; }
    const std::string& Name() const { return strName; }
    EElement WeaponElement() const { return weaponElement; }
    /// Null for an enemy's weapon.
    const std::shared_ptr<Orbisvale::Data::CMS::WeaponModel>& Data() const { return data; }
    bool IsAttacking() const { return isAttacking; }
    void SetIsAttacking(bool value) { isAttacking = value; }
    /// Shots in one attack: at least 1.
    int AttackCount() const;

    bool IsPlayerInAttackRange() const;
    float GetOwnerAtkPower(EDamageType damageType) const;
    /// Where a hit effect goes: just above the floor under `position` if this weapon's effects lie on the ground.
    Engine::Vector3 GetFloorPosition(Engine::Vector3 position);
    void PlayWeaponVFX(bool isPlay);

    /// Both are called with `StopToAttack`.
    std::function<void(bool)> OnAttackBegin_Action;
    std::function<void(bool)> OnAttackEnd_Action;

protected:
    virtual void OnWeaponDestroy();

    bool IsReady(float cooldown) const;
    void RaiseAttackBegin() const;
    /// For an animator: calls `OnAttackAnimationFinished_Handler`, unless the weapon is gone by then.
    std::function<void(EAnimationState)> AttackEndCallback();
    Engine::Vector3 PushAwayFromOwner(const BaseCharacter& victim) const;

    Engine::Ref<Engine::ParticleEffect> weaponVFX;
    /// Holds the owner still during an attack. A plain enemy plays its attack clip only with this.
    bool bStopToAttack = false;
    bool canBeDisrupted = true;
    float hitPushStrength = 0;
    bool grounedHitEffect = false;
    float fDistanceToAttack = 0;

    Engine::Ref<BaseCharacter> ownerChar;
    std::shared_ptr<Orbisvale::Data::CMS::WeaponModel> data;
    std::string strWeaponID;
    std::string strName;
    EElement weaponElement = EElement::Arcane;
    int accountCount = 1;
    bool isAttacking = false;
    /// When the last attack ended.
    float lastAttackTime = 0;
    Common::PhysicManager physicManager;
};

}  // namespace Orbisvale
