/// The hero: steered by the player, with a floating weapon, skill slots, experience and a box that collects pickups.
#pragma once

#include <string_view>

#include "battle/characters/BaseCharacter.h"
#include "battle/characters/EasedTurn.h"
#include "engine/physics/ContactListener.h"
#include "skills/skills/SkillSlot.h"

namespace Engine {
struct ActionEvent;
}

namespace Orbisvale {

namespace API::CMS {
struct SynergySkill;
}
namespace Character {
class PickupDetector;
}
namespace Data::CMS {
class HeroModel;
class WeaponModel;
}  // namespace Data::CMS
namespace Weapon {
class HoverWeaponControl;
}

/// The cards of one level-up, in the order in which they are shown.
struct LevelUpOffer {
    /// A synergy, if one is due, comes first.
    std::vector<SkillRow> skills;
    std::vector<ELevelUpUtilityOptions> utilities;
};

class PlayerControl : public BaseCharacter, public Engine::ContactListener {
public:
    /// Of the skill slots: this many for enhance skills, and then as many for combat skills.
    static constexpr int kSlotsOfEachKind = 4;
    static constexpr int kTalentCount = 2;

    static void Describe(Engine::Fields<PlayerControl>& fields);

    /// `row` is a `HeroModel`. Done when the weapon and the skills are loaded.
    Engine::Task<> Initialize(ContentRow row) override;
    void LoadData(const ContentRow& row) override;
    void ResetCharacter() override;
    void UpdateDebugText() override;
    bool TakeDamage(DamageData& damageData) override;
    void Death() override;

    const std::shared_ptr<Data::CMS::HeroModel>& HeroData() const { return heroData; }
    const Engine::Ref<Engine::Node>& CameraAnchor() const { return cameraAnchor; }

    // Steering

    /// The "Move" and the attack action, in each of their phases.
    void OnMove(const Engine::ActionEvent& input);
    void OnAttack(const Engine::ActionEvent& input);
    void SetMoveDirection(Engine::Vector3 direction) override;
    /// The animator's "direction" for walking along `move` while facing `aim`.
    static int MoveAnimationCode(Engine::Vector3 aim, Engine::Vector3 move);
    void OnUpdate() override { turn.Update(); }
    /// Walking into an enemy hurts, and then nothing does for a second.
    void OnControllerHit(const Engine::ControllerHit& hit) override;

    // The weapon, and the stats as its factors change them

    const Engine::Ref<Weapon::HoverWeaponControl>& WeaponControl() const { return weaponControl; }
    Engine::Ref<BaseWeapon> CurrentWeapon() const override;
    Engine::Vector3 CurrentWeaponForward() const override;
    void UpdateAttack() override;
    void CorrectRotationBeforeAttack() override;
    /// The weapon strikes on the events of its own clips.
    void OnExecuteAttackLogic_Handler() override {}

    float WeaponModifyStrength() const;
    float WeaponModifyIntelligence() const;
    float WeaponModifyCritRate() const;
    float WeaponModifyCritDamage() const;
    float WeaponModifyAtkSpd() const;
    float WeaponModifyDefPhysic() const;
    float WeaponModifyDefMagic() const;
    float WeaponModifyEvadeRate() const;
    float WeaponModifyMoveSpeed() const;
    float GetWeaponAttackPower(EDamageType damageType) const;

    // Experience and level-ups

    int Level() const { return level; }
    int Xp() const { return xp; }
    int XpForNextLevel() const { return xpForNextLevel; }
    bool IsLevelingUp() const { return isLevelingUp; }
    /// Gains one level at most; what is left over is looked at again when the offer has ended.
    void PickupXP(int amount);
    void UpdateNextLevelXPNeed(int forLevel);
    /// Draws an offer and, a second later, pauses the battle and shows it. Offers take turns.
    void OnLevelUp();
    LevelUpOffer DrawOffer();
    /// Ends the offer that is on show. A second call does no harm.
    void OnFinishedLevelUp();
    /// A stats card. Resumes the battle and ends the level-up.
    void UpgradePlayerStat(ECharacterStats stat);
    void UpdateUI();
    void CheatLevelUp();

    // Skills

    /// Both are empty until the skills are set up.
    const std::vector<Skill::SkillSlot>& SkillSlots() const { return skillSlots; }
    const std::vector<Skill::SkillSlot>& TalentSkillSlots() const { return talentSkillSlots; }
    const Engine::Ref<BaseSkill>& WeaponSkill() const { return weaponSkill; }
    float SkillHaste() const { return skillHaste; }
    float UltiHaste() const { return ultiHaste; }
    /// What cooldowns are divided by.
    float GetSkillReductionRate() const;
    float GetUltiReductionRate() const;

    Engine::Task<> InitSkills();
    Engine::Task<> SetupWeaponSkill(std::string directory, std::string skillId);
    bool HasSkillMaxLevel(int slotIndex) const;
    /// These two give -1 for none.
    int GetEmptySkillSlot(bool isCombatSkill) const;
    int GetSkillIndex(const SkillRow& row) const;
    /// The slot that holds a skill of that base code.
    std::optional<int> IsOwningSkill(std::string_view skillCode) const;
    /// One entry for each slot of that kind, false where it is empty.
    std::vector<Engine::Ref<BaseSkill>> GetSkillListToReplace(bool isCombatSkill) const;

    /// Upgrades the skill where it is if it is owned, and else replaces what the slot holds. This and the next two
    /// end the level-up whatever happens, and leave resuming the battle to the dialog.
    Engine::Task<> SetSkillToSkillSlot(int slotIndex, SkillRow row);
    Engine::Task<> ReplaceSkill(SkillRow newRow, SkillRow oldRow);
    /// `synergyCode` is the id of the chosen card's row. The synergy takes the slot of its first source.
    Engine::Task<> TryUpgradeToSynergy(std::string synergyCode);
    /// The id of the row of a synergy that is due. One that has not been offered yet goes first, and counts as offered.
    std::optional<std::string> CanUpgradeToSynergySkill();

    void UpdateAutoSkill() override;
    /// Talent 0 or 1.
    void ActivateSkill(int talentIndex);
    void ActivateWeaponSkill();
    void CheatResetSkill();

    // Pickups

    float DropRange() const { return dropRange * collectionRangeModify; }
    float CollectionRangeModify() const { return collectionRangeModify; }
    /// Resizes the pickup box.
    void SetCollectionRangeModify(float value);
    void PickupItem(std::string_view itemID, int value, EPickupType type);
    void PickupCoin(int amount);
    void PickupCore(int amount);
    void PickupHP(int percent);
    /// Coins, rarely a heal, and an offer without a level.
    void PickupBooster(int amount);

    ETargetMode targetMode = ETargetMode::Nearest;
    int currentAltarKey = 0;

private:
    enum class EOfferState { None, Waiting, Shown };

    void OnDestroyCharacter() override;
    void ClearProgress();
    /// One of the current weapon's factors; 1 without a weapon.
    float WeaponFactor(float (Data::CMS::WeaponModel::*factor)() const) const;

    void MoveWithCurrentDirection() override;
    void UpdateRotation() override;
    bool IsWalkingIntoMapBoss();

    void GainLevel();
    float XpFraction() const;
    std::vector<SkillRow> SkillCandidates(bool canGain) const;
    Engine::Task<> RunOffer();
    void DropOffers();
    void GrowStat(ECharacterStats stat);

    /// Null outside the slots.
    Skill::SkillSlot* SlotAt(int slotIndex);
    const Skill::SkillSlot* SlotAt(int slotIndex) const;
    Engine::Task<> FillSlot(int slotIndex, SkillRow row);
    void EmptySlot(Skill::SkillSlot& slot);
    std::optional<int> FindSlotByRowId(std::string_view rowId) const;
    bool IsEligible(const API::CMS::SynergySkill& synergy) const;

    Engine::Ref<Engine::Node> cameraAnchor;
    Engine::Ref<Engine::Node> objModelRoot;
    Engine::Ref<Weapon::HoverWeaponControl> weaponControl;
    /// The least number of seconds between two turns of the model.
    float timeCheckRotation = 0.5f;
    Engine::Ref<Character::PickupDetector> pickupDetector;

    std::shared_ptr<Data::CMS::HeroModel> heroData;
    float dropRange = 0;
    float collectionRangeModify = 1;
    float skillHaste = 0;
    float ultiHaste = 0;

    bool isManualTargeting = false;
    float lastCheckRotation = 0;
    EasedTurn turn;

    std::vector<Skill::SkillSlot> skillSlots;
    std::vector<Skill::SkillSlot> talentSkillSlots;
    Engine::Ref<BaseSkill> weaponSkill;
    /// Base codes that are offered no more, having become a synergy.
    std::vector<std::string> unavailableSkills;
    /// Row ids of the synergies that have been offered, in order.
    std::vector<std::string> syncSkillListShowned;

    int xp = 0;
    int xpForNextLevel = 0;
    int level = 1;
    /// From gaining a level until no offer is left. Meanwhile experience only gathers.
    bool isLevelingUp = false;
    EOfferState offerState = EOfferState::None;
    int queuedOffers = 0;
};

}  // namespace Orbisvale
