/// Holds the hero's floating weapon: loads it, aims it, lets it attack, and lets it fall asleep and catch up again.
///
/// All aiming turns an unseen node, which attacks and skills read at once. The control itself, and with it the weapon,
/// eases after that.
#pragma once

#include "battle/characters/EasedTurn.h"
#include "content/GameEnums.h"
#include "engine/scene/Component.h"
#include "skills/hits/PhysicManager.h"

namespace Engine {
struct ActionEvent;
}

namespace Orbisvale {

class BaseCharacter;

/// An idle weapon is left where it is (`Sleep`), hesitates when the hero moves on (`Awake`), and flies after it
/// (`Trailing`).
enum class EHoverWeaponState { Active = 0, Sleep = 1, Awake = 2, Trailing = 3 };

}  // namespace Orbisvale

namespace Orbisvale::Weapon {

class HoverWeapon;

class HoverWeaponControl : public Engine::Component {
public:
    static void Describe(Engine::Fields<HoverWeaponControl>& fields);

    void Initialize(BaseCharacter* inputOwner);
    /// Loads the weapon that the player has equipped. If that fails, the hero never attacks.
    Engine::Task<> SetupWeapon();
    const Engine::Ref<HoverWeapon>& CurrentWeapon() const { return currentWeapon; }
    void UpdateAttack();
    /// Shows or hides the ultimate's range, as the debugging switch says.
    void UpdateOnDebugConfig();

    // Aiming

    /// The exact aim, which the visible weapon eases toward.
    Engine::Vector3 WeaponForward() const;
    void UpdateRotation();
    void CorrectRotationBeforeAttack();
    /// A point on the screen, (x, y, 0), with `isUsingMouse`; otherwise a direction along the ground.
    void OnManualAim(Engine::Vector3 aimDirection, bool isUsingMouse);
    void ReleaseManualAim() { isManualRotating = false; }
    /// Where the target stands, at the control's height.
    Engine::Vector3 PredictTargetPosition(const BaseCharacter& target) const;

    // Sleeping and waking. Each change does nothing outside the state that it leads from.

    EHoverWeaponState CurrentState() const { return currentState; }
    void OnPlayerMove(Engine::Vector3 moveDirection);
    void OnAttack(const Engine::ActionEvent& input);
    void OnWeaponAsleep();
    void WeaponAwake();
    void WeaponTrailing();
    /// Brings a sleeping weapon to the hero's side at once.
    void WeaponActive();
    /// Only records the state.
    void ChangeHoverWeaponState(EHoverWeaponState state);

    void OnFixedUpdate() override;
    void OnUpdate() override { turn.Update(); }
    void OnDestroyed() override;

    /// Only kept: targets are chosen by the hero's own mode.
    ETargetMode targetMode = ETargetMode::Nearest;

private:
    bool CanOwnerAct() const;
    bool IsWithHero() const;
    void OnWeaponAttack_Handler(bool stopToAttack);
    void OnAttackAnimationFinished_Handler(bool stopToAttack);
    void AttachHolder();

    void AimByItself();
    void AimAtFloor(Engine::Vector2 screenPoint);
    /// Level, from the aim node; its present rotation for a point straight above or below it.
    Engine::Quaternion RotationToward(Engine::Vector3 point) const;
    void TurnAim(Engine::Vector3 point);
    void SetAim(Engine::Quaternion rotation);

    /// A child that carries the weapon. It is left in the world while the weapon sleeps.
    Engine::Ref<Engine::Node> weaponHolder;
    Engine::Ref<Engine::Node> objNormalAttackRangeVisualise;
    Engine::Ref<Engine::Node> objWeaponSkillAttackRangeVisualise;
    /// The least number of seconds between two automatic turns.
    float timeCheckTarget = 0.5f;
    float timeToFallAsleep = 1;
    float timeToAwake = 1;
    float traillingTime = 2;

    bool hasInitialized = false;
    Engine::Ref<BaseCharacter> owner;
    Engine::Ref<HoverWeapon> currentWeapon;

    /// The aim node.
    Engine::Ref<Engine::Node> dummyControl;
    EasedTurn turn;
    bool isManualRotating = false;
    float lastCheckTarget = 0;
    Common::PhysicManager physicManager;

    Engine::Vector3 weaponHolderLocalPosition{0};
    EHoverWeaponState currentState = EHoverWeaponState::Active;
    float timeChangeState = 0;
    Engine::Vector3 currentMoveDirection{0};
    /// When the player, or the weapon, last did something.
    float lastTimeNoAction = 0;
};

}  // namespace Orbisvale::Weapon
