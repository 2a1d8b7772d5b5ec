// The hero's set-up, weapon, damage and death.
#include "battle/characters/PlayerControl.h"

#include "battle/characters/CharacterCanvas.h"
#include "battle/characters/PickupDetector.h"
#include "battle/controller/BattleController.h"
#include "battle/mode/CameraControl.h"
#include "battle/mode/NavigationUtils.h"
#include "battle/screens/GameScreenViewModel.h"
#include "battle/weapons/HoverWeapon.h"
#include "battle/weapons/HoverWeaponControl.h"
#include "content/models/HeroModel.h"
#include "content/models/WeaponModel.h"
#include "content/session/GameDataService.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"
#include "framework/audio/VoiceService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/StringUtil.h"

namespace Orbisvale {

ENGINE_COMPONENT(PlayerControl);

void PlayerControl::Describe(Engine::Fields<PlayerControl>& fields) {
    fields.Inherit<BaseCharacter>();
    fields.Add("cameraAnchor", &PlayerControl::cameraAnchor).Add("objModelRoot", &PlayerControl::objModelRoot);
    fields.Add("weaponControl", &PlayerControl::weaponControl);
    fields.Add("timeCheckRotation", &PlayerControl::timeCheckRotation);
    fields.Add("pickupDetector", &PlayerControl::pickupDetector);
}

// Sets the hero up in order, waiting for the weapon and then the skills before the canvas is given
// its camera, skill and level. Code after a wait may run in a later frame.
Engine::Task<> PlayerControl::Initialize(ContentRow row) {
    Engine::Log::Info("Initializing PlayerControl...");
    const auto battle = BattleController::Instance();
    co_await BaseCharacter::Initialize(std::move(row));
    battle->GameViewModel()->onSkillButtonClicked.Add(this, &PlayerControl::ActivateWeaponSkill);

    weaponControl->Initialize(this);
    co_await weaponControl->SetupWeapon();
    UpdateDebugText();
    UpdateHPBar();
    // The hero is its own target for this measure, so the distance is zero.
    distanceToPlayer = 0;

    co_await InitSkills();
    UpdateUI();
    characterCanvas->SetCamera(battle->CameraControl()->WorldspaceUICamera());
    characterCanvas->SetTargetSkill(weaponSkill);
    characterCanvas->UpdatePlayerLevel(level);

    // Must come before the range is set: the detector ignores a range until it has an owner, and
    // this call records the width that the range multiplies. A width of 2 and a range of 3 give a
    // box 6 wide and 16 high.
    pickupDetector->Initialize(this);
    pickupDetector->UpdateDetectionRange(DropRange());
    unavailableSkills.clear();
    NavigationUtils::Initialize(Position());
    Engine::Log::Info("PlayerControl initialization complete.");
}

void PlayerControl::LoadData(const ContentRow& row) {
    const auto hero = std::dynamic_pointer_cast<Data::CMS::HeroModel>(row);
    // A row that is not a hero's changes nothing, so earlier stats stay as they were.
    if (!hero) return;
    dataCMS = heroData = hero;
    // The hero starts at full health.
    hp = maxHP = hero->Vitality();
    strength = hero->Str();
    intelligence = hero->Intelligence();
    baseAtkSpd = hero->AttackSpeed();
    baseMoveSpd = hero->MovementSpeed();
    defPhysic = hero->PhysicalDefense();
    defMagic = hero->MagicalDefense();
    critRate = hero->CriticalRate();
    critDamage = hero->CriticalFactor();
    evadeRate = hero->EvadeRate();
    dropRange = hero->CollectionRange();
    elementalResist = hero->ElementalResist();
    skillHaste = hero->SkillHaste();
    ultiHaste = hero->UltimateHaste();
    characterElement = hero->Element();
    // Experience is reckoned for level 1, whatever level was reached before.
    UpdateNextLevelXPNeed(1);
}

void PlayerControl::ResetCharacter() {
    BaseCharacter::ResetCharacter();
    ClearProgress();
}

void PlayerControl::OnDestroyCharacter() {
    BaseCharacter::OnDestroyCharacter();
    ClearProgress();
}

// Shared by reset and destruction, after the base class has done its part. It drops what was
// gained during a run but leaves the loaded stats alone.
void PlayerControl::ClearProgress() {
    skillSlots.clear();
    weaponSkill = nullptr;
    syncSkillListShowned.clear();
    xp = 0;
    // Stays 0 until `LoadData` works out the need for level 1 again.
    xpForNextLevel = 0;
    level = 1;
    currentAltarKey = 0;
    // A multiplier, so 1 and not 0 is its neutral value.
    collectionRangeModify = 1;
    DropOffers();
}

void PlayerControl::UpdateDebugText() {
    if (heroData) {
        ShowDebugText(fmt::format("{} Lv.{}\n", heroData->Name(), StringUtil::FormatNumberWithComma(level)));
        return;
    }
    Engine::Log::Error("Hero data is null, cannot update debug text.");
    Engine::Log::Error("Selected Hero ID: {}", BattleController::GameData().SelectedHeroId);
}

bool PlayerControl::TakeDamage(DamageData& damageData) {
    // Refused before anything is changed, so the caller's data stays intact and no sound plays.
    if (!canBeDamaged) return false;
    // Both flags are cleared before the base class reads the hit, so no blow interrupts the hero's
    // attack or movement. The change is made in the caller's own data.
    damageData.canDisruptAttack = false;
    damageData.canDisruptMovement = false;
    if (!BaseCharacter::TakeDamage(damageData)) return false;
    SoundService::PlaySoundEffect(ESoundFx::sfx_HeroGotHit);
    return true;
}

void PlayerControl::Death() {
    BaseCharacter::Death();
    if (heroData) Tovrin::ServiceLocator::GetPlainService<VoiceService>().PlayCharacterDieVoice(heroData->Code());
    // The hero may die with no weapon in hand.
    if (const auto weapon = CurrentWeapon()) weapon->OnOwnerDeath();
    // Not waited for: `Death` returns while the end of the game may still be under way.
    BattleController::Instance()->OnGameOver("defeated").Forget();
}

Engine::Ref<BaseWeapon> PlayerControl::CurrentWeapon() const {
    return weaponControl->CurrentWeapon();
}

Engine::Vector3 PlayerControl::CurrentWeaponForward() const {
    return weaponControl->WeaponForward();
}

void PlayerControl::UpdateAttack() {
    // Holds the weapon back until the hero's skills exist.
    if (characterSkills) weaponControl->UpdateAttack();
}

void PlayerControl::CorrectRotationBeforeAttack() {
    weaponControl->CorrectRotationBeforeAttack();
}

// Reads one multiplier, chosen by the caller as a pointer to a getter of the weapon's model.
float PlayerControl::WeaponFactor(float (Data::CMS::WeaponModel::*factor)() const) const {
    const auto weapon = CurrentWeapon();
    // With no weapon, or one without data, the factor is 1 and the stat passes through unchanged.
    // The star before `weapon` binds tighter than `.*`, so the model is dereferenced first and the
    // getter then called on it.
    return weapon && weapon->Data() ? (*weapon->Data().*factor)() : 1;
}

float PlayerControl::WeaponModifyStrength() const {
    // A strength of 40 with a factor of 1.5 gives 60. The stored stat is not touched, so a change
    // of weapon takes effect at the next call.
    return strength * WeaponFactor(&Data::CMS::WeaponModel::StrengthModify);
}

float PlayerControl::WeaponModifyIntelligence() const {
    return intelligence * WeaponFactor(&Data::CMS::WeaponModel::IntelligenceModify);
}

float PlayerControl::WeaponModifyCritRate() const {
    return critRate * WeaponFactor(&Data::CMS::WeaponModel::CriticalRateModify);
}

float PlayerControl::WeaponModifyCritDamage() const {
    return critDamage * WeaponFactor(&Data::CMS::WeaponModel::CriticalFactorModify);
}

float PlayerControl::WeaponModifyAtkSpd() const {
    // Starts from `AtkSpd()` and not from the loaded `baseAtkSpd`, unlike the stats above, which
    // use their fields directly.
    return AtkSpd() * WeaponFactor(&Data::CMS::WeaponModel::AttackSpeedModify);
}

float PlayerControl::WeaponModifyDefPhysic() const {
    return defPhysic * WeaponFactor(&Data::CMS::WeaponModel::PhysicalDefenseModify);
}

float PlayerControl::WeaponModifyDefMagic() const {
    return defMagic * WeaponFactor(&Data::CMS::WeaponModel::MagicalDefenseModify);
}

float PlayerControl::WeaponModifyEvadeRate() const {
    return evadeRate * WeaponFactor(&Data::CMS::WeaponModel::EvadeRateModify);
}

float PlayerControl::WeaponModifyMoveSpeed() const {
    // Likewise built on the getter, not on `baseMoveSpd`.
    return MoveSpeed() * WeaponFactor(&Data::CMS::WeaponModel::MovementSpeedModify);
}

float PlayerControl::GetWeaponAttackPower(EDamageType damageType) const {
    // Every type other than `Magic` draws on strength.
    return damageType == EDamageType::Magic ? WeaponModifyIntelligence() : WeaponModifyStrength();
}

}  // namespace Orbisvale
