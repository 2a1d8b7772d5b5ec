/// What the hero, the enemies and the bosses have in common: stats and their modifiers, walking, weapons, skills,
/// damage, timed effects and death.
///
/// A character does not run by itself. On every fixed step the battle calls `CheckForUpdate`, `UpdateMovement`,
/// `UpdateCharacterEffects` and `UpdateAutoSkill`, and five times a second `UpdateAttack`.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/characters/CharacterEffects.h"
#include "battle/characters/DamageData.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CharacterController;
}

namespace Orbisvale {

namespace Character {
class AnimatorControl;
class CharacterEffectsControl;
}  // namespace Character
namespace Common {
class PhysicManager;
}
namespace Data::CMS {
class BaseModelCMS;
class EnemyModel;
class SkillModel;
}  // namespace Data::CMS
class BaseSkill;
class BaseWeapon;
class CharacterCanvas;

using ContentRow = std::shared_ptr<Data::CMS::BaseModelCMS>;
using SkillRow = std::shared_ptr<Data::CMS::SkillModel>;

class BaseCharacter : public Engine::Component {
public:
    static constexpr float kFarAway = std::numeric_limits<float>::max();
    static constexpr float kDefaultPushSeconds = 0.5f;

    static void Describe(Engine::Fields<BaseCharacter>& fields);
    BaseCharacter();
    ~BaseCharacter() override;

    // Life cycle

    /// Begins a life, of which a pooled character has many.
    virtual Engine::Task<> Initialize(ContentRow row);
    virtual void LoadData(const ContentRow& row);
    virtual void ResetCharacter();
    void InitInfo(const ContentRow& row);
    void InitWeapons();
    void OnDestroyed() override { OnDestroyCharacter(); }

    // Parts and state

    Engine::Vector3 Position() const { return GetNode()->Position(); }
    const Engine::Ref<Orbisvale::CharacterCanvas>& CharacterCanvas() const { return characterCanvas; }
    const Engine::Ref<Character::CharacterEffectsControl>& CharacterEffects() const { return characterEffects; }
    /// Its node is the model, whose forward is the way that the character faces.
    const Engine::Ref<Character::AnimatorControl>& AnimatorController() const { return animatorController; }
    const std::vector<Engine::Ref<BaseWeapon>>& WeaponLists() const { return weaponLists; }
    const ContentRow& DataCMS() const { return dataCMS; }
    EElement CharacterElement() const { return characterElement; }
    EDamageType CharacterAtkType() const { return characterAtkType; }
    bool IsDeath() const { return isDeath; }
    bool CanDropItem() const { return canDropItem; }

    // Stats

    virtual float HP() const { return hp; }
    virtual float MaxHP() const { return maxHP; }
    virtual float Strength() const { return strength; }
    virtual float Intelligence() const { return intelligence; }
    /// Seconds between attacks: less is faster.
    virtual float AtkSpd() const { return baseAtkSpd * attackSpeedModify; }
    virtual float MoveSpeed() const { return baseMoveSpd * moveSpdModify; }
    virtual float DefPhysic() const { return defPhysic; }
    virtual float DefMagic() const { return defMagic; }
    virtual float CritRate() const { return critRate; }
    virtual float CritDamage() const { return critDamage; }
    virtual float EvadeRate() const { return evadeRate; }
    virtual float ElementalResist() const { return elementalResist; }
    /// Intelligence for magic, otherwise strength.
    float GetAttackPower(EDamageType damageType) const;

    float MoveSpdModify() const { return moveSpdModify; }
    /// The walk animation keeps pace.
    void SetMoveSpdModify(float value);

    float GetElementalResistBonus(EElement element) const { return elementalResistBonus.ValueOr(element); }
    void AddElementalResistBonus(EElement element, float value) { elementalResistBonus[element] += value; }
    /// Never leaves less than nothing.
    void RemoveElementalResistBonus(EElement element, float value);
    /// 0 without resistance, and a half at 100.
    float ElementReductionRate(EElement element = EElement::Arcane) const;

    // Moving

    /// Works out `canUpdate` for this step.
    virtual void CheckForUpdate();
    virtual void UpdateMovement();
    /// Its length scales the speed. The dead keep the one they had.
    virtual void SetMoveDirection(Engine::Vector3 direction);
    Engine::Vector3 MoveDirection() const { return moveDirection; }
    /// What one fixed step of walking covers.
    Engine::Vector3 MoveDistance() const { return moveDirection * MoveSpeed() * Engine::Time::kFixedDelta; }
    void StopMove();
    /// A knock-back along the ground, during which the character is disabled. `direction` is the displacement in
    /// 1/60 s at the start, and eases to nothing: 0.1 for half a second covers about one unit.
    void PushChar(Engine::Vector3 direction, float time = kDefaultPushSeconds);
    /// The same, given the whole way that it is to cover.
    void PushCharBy(Engine::Vector3 displacement, float time = kDefaultPushSeconds);
    /// A stun. Of overlapping ones, the first to end frees the character.
    void DisableCharacter(float delayTime);
    /// Whether nothing but `ignoreObjs` stands nearer than the hero in a sweep toward it.
    bool HasLineOfSightToPlayer(std::span<const Engine::Ref<Engine::Node>> ignoreObjs, float radius,
                                float castDistance);

    // Attacking

    virtual Engine::Ref<BaseWeapon> CurrentWeapon() const { return nullptr; }
    virtual Engine::Vector3 CurrentWeaponForward() const;
    virtual void UpdateAttack() {}
    virtual void CorrectRotationBeforeAttack() {}
    /// The attack clip has reached its hit.
    virtual void OnExecuteAttackLogic_Handler();

    // Being hit

    /// True when the hit landed, even for no damage; false when it was ignored, evaded or absorbed by a shield.
    virtual bool TakeDamage(DamageData& damageData);
    virtual void ReceiveHeal(float heal);
    virtual void Death();
    /// A death that drops nothing.
    void Suicide();
    /// Switches the node off, which returns it to its pool.
    void Disable();
    void BecomeInvincible(float time);

    // Timed effects

    /// Rolls against the resistance. Neither form does anything while an elemental effect runs.
    virtual void TakeElementEffect(EElement element);
    void TakeElementEffectWithoutResist(EElement element);
    /// The same stat and value again only renews the time; different values add up.
    virtual void ReceiveStatEffect(ECharacterStats stat, float value, float duration);
    void UpdateCharacterEffects();
    const std::optional<ElementalEffect>& CurrentElementalEffect() const { return currentElementalEffect; }

    // Skills

    /// Starts every auto-cast skill that is ready.
    virtual void UpdateAutoSkill();
    /// Starts every listed skill, ready or not.
    void ActiveSkill();
    bool HasSkill() const { return characterSkills && !characterSkills->empty(); }
    /// False outside the list.
    Engine::Ref<BaseSkill> GetCharacterSkill(int index) const;

    /// A new, initialised skill under the skill holder. Nothing for an unknown, empty or "0" id, and, with an error,
    /// for a template that does not load.
    Engine::Task<Engine::Ref<BaseSkill>> LoadSkillObject(std::string folder, std::string skillId);
    Engine::Task<Engine::Ref<BaseSkill>> LoadSkillObject(ESkillCategory category, std::string skillId);
    Engine::Task<Engine::Ref<BaseSkill>> LoadSkillObject(ESkillCategory category, SkillRow row);
    Engine::Task<Engine::Ref<BaseSkill>> LoadSkillObject(std::string folder, SkillRow row);
    /// Loads a skill, and lists it if it is an active one.
    Engine::Task<> SetupSkill(std::string folder, std::string skillId);

    // What floats above the character

    void UpdateHPBar();
    virtual void UpdateDebugText();

    /// With the attacker, which may be null, just before a hit's damage is worked out. Cleared by a reset.
    Engine::Event<BaseCharacter*> OnOtherCharacterAttack;
    /// A shield charge has absorbed a hit. Cleared by a reset.
    Engine::Event<> OnCharacterLoseShield;
    /// With the final damage, when that is above 0.
    Engine::Event<float> OnDamageTaken;

    /// Exactly 0 for the hero. An enemy's may be a second old.
    float distanceToPlayer = kFarAway;
    /// Whether the character moves, turns and casts in this step.
    bool canUpdate = true;
    /// Stunned, or being pushed.
    bool isDisabled = false;
    bool canBeDamaged = true;
    /// Hits still to be absorbed whole.
    int shieldCount = 0;

    // Whoever adds to a modifier takes the same amount away again later.
    float attackSpeedModify = 1;
    float damageReceivedModify = 1;
    float healReceivedModify = 1;
    float expReceivedModify = 1;
    float projectileSpeedModify = 1;
    float projectileDamageModify = 1;
    int projectileCountModify = 0;
    int projectilePierceModify = 0;
    /// What passive skills have applied to this character, by skill code.
    Engine::OrderedMap<std::string, float> skillAffectDict;

protected:
    /// Added to every step of a walk, to keep the character on the ground.
    static constexpr Engine::Vector3 kGroundPull{0, -1, 0};

    /// A squared length of 9.9999994e-11, the float just below 1e-10, already counts as a direction.
    static bool IsZero(Engine::Vector3 vector) { return Engine::SqrLength(vector) < 9.9999994e-11f; }
    static void CastIfReady(const Engine::Ref<BaseSkill>& skill);

    virtual void OnDestroyCharacter();
    virtual void MoveWithCurrentDirection();
    virtual void UpdateRotation() {}
    const Engine::Ref<Engine::Node>& Model() const;
    /// One fixed step's share of the turn toward `goal`.
    void TurnModelToward(Engine::Vector3 goal);
    /// A unit vector along the ground; zero when standing on the hero.
    Engine::Vector3 FlatDirectionToPlayer() const;
    static Engine::Vector3 PlayerPosition();
    void EndAttacks();
    /// Everything but the attack type. The battle's difficulty multiplies the hit points and the power.
    void LoadEnemyStats(const Data::CMS::EnemyModel& row);
    void LoadEnemyPower(const Data::CMS::EnemyModel& row, float factor);
    /// The body vanishes well before the node is switched off; its bar, flames and shadow must not stay behind.
    void ShowSignsOfLife(bool isAlive);
    /// Shows the corpse for a while, and then calls `Disable`.
    void DisableAfterDeath();
    /// The hit points, after `heading`.
    void ShowDebugText(std::string_view heading);

    Engine::Ref<Orbisvale::CharacterCanvas> characterCanvas;
    Engine::Ref<Character::CharacterEffectsControl> characterEffects;
    /// Without one the character neither walks nor is pushed.
    Engine::Ref<Engine::CharacterController> characterController;
    Engine::Ref<Character::AnimatorControl> animatorController;
    std::vector<Engine::Ref<BaseWeapon>> weaponLists;
    /// Nearer to the hero than this, the character stands still.
    float fMinDistanceToMove = 131;
    Engine::Ref<Engine::Node> skillHolder;
    /// Absent until a subclass has loaded its skills.
    std::optional<std::vector<Engine::Ref<BaseSkill>>> characterSkills;

    ContentRow dataCMS;
    Engine::Vector3 moveDirection{0};
    bool isDeath = false;
    bool canDropItem = true;

    float hp = 10;
    float maxHP = 10;
    float strength = 0;
    float intelligence = 1;
    float baseAtkSpd = 1;
    float baseMoveSpd = 1;
    float moveSpdModify = 1;
    float defPhysic = 1;
    float defMagic = 1;
    float critRate = 0;
    float critDamage = 0;
    float evadeRate = 0;
    float elementalResist = 0;
    EElement characterElement = EElement::Arcane;
    EDamageType characterAtkType = EDamageType::Physic;

    /// Made by `Initialize`.
    std::unique_ptr<Common::PhysicManager> physicManager;

private:
    /// Drops all that a life has gathered. Effects do not run their ends: the modifiers start afresh anyway.
    void ClearLife();
    bool IsAnyWeaponAttacking() const;
    bool RollEvasion(const DamageData& damageData) const;
    float FinalDamage(const DamageData& damageData, float critFactor) const;
    void LoseHitPoints(float damage, const DamageData& damageData);
    Engine::Vector3 IndicatorPosition(const DamageData& damageData) const;
    Engine::Task<> ShowDamageAndStun(float damage, DamageData damageData);

    Engine::OrderedMap<EElement, float> elementalResistBonus;
    std::optional<ElementalEffect> currentElementalEffect;
    std::vector<StatEffect> statEffects;
    Engine::Tween pushAwayTweener;
};

}  // namespace Orbisvale
