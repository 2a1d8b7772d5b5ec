// The hero's skill slots, talents, ultimate and synergies.
#include <algorithm>

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "skills/skills/BaseSkill.h"

namespace Orbisvale {
namespace {

using Skill::SkillSlot;

/// The haste that halves a cooldown.
constexpr float kHalvingHaste = 25;

// Synergies refer to skills by number, while the table is keyed by text.
SkillRow FindSkillRow(int id) {
    return BattleController::ConfigManager().SkillDatas()->GetDataByID(std::to_string(id));
}

// Enhance skills occupy slots 0 to 3 and combat skills 4 to 7. `InitSkills` has to build the list
// in this order.
int FirstSlotOf(bool isCombatSkill) {
    return isCombatSkill ? PlayerControl::kSlotsOfEachKind : 0;
}

/// The first slot that holds a skill of which `matches` holds.
template <class Predicate>
std::optional<int> FindSlot(const std::vector<SkillSlot>& slots, Predicate matches) {
    // Empty slots are passed over before `matches` runs, so predicates may use the skill without a
    // null test.
    const auto found =
        std::ranges::find_if(slots, [&](const auto& slot) { return slot.skill && matches(*slot.skill); });
    return found == slots.end() ? std::nullopt : std::optional(static_cast<int>(found - slots.begin()));
}

// Removes one entry at most, so a code listed twice stays listed once. A missing entry is no
// error.
void EraseFirst(std::vector<std::string>& list, const std::string& entry) {
    if (const auto found = std::ranges::find(list, entry); found != list.end()) list.erase(found);
}

void Trigger(BaseSkill& skill) {
    skill.ValidateActivationConditions();
    if (skill.CanApplySkill()) skill.Activated().Forget();
}

}  // namespace

// The slots are filled in last, after all loading. Until then, or if the weapon's row is missing,
// `SlotAt` gives null and the methods built on it must cope with that.
Engine::Task<> PlayerControl::InitSkills() {
    const int weaponId = BattleController::GameData().SelectedWeaponId;
    const auto weaponRow = BattleController::ConfigManager().WeaponDatas()->GetDataByID(std::to_string(weaponId));
    if (!weaponRow) {
        Engine::Log::Error("Can't get weapon data!!!");
        co_return;
    }
    co_await SetupWeaponSkill("Skill/Weapon", weaponRow->SkillId());

    characterSkills.emplace();
    talentSkillSlots.clear();
    for (std::size_t index = 0; index < kTalentCount; ++index) {
        // A slot is added even when the hero has no such talent or it fails to load, so positions
        // keep matching the index given to `ActivateSkill`.
        SkillSlot slot{.skillCategory = ESkillCategory::Talent};
        if (heroData && index < heroData->Skills().size()) {
            slot.skill =
                co_await LoadSkillObject(ESkillCategory::Talent, std::to_string(heroData->Skills()[index]->skillId));
        }
        talentSkillSlots.push_back(slot);
    }

    skillSlots.assign(kSlotsOfEachKind, {.skillCategory = ESkillCategory::Enhance});
    skillSlots.insert(skillSlots.end(), kSlotsOfEachKind, {.skillCategory = ESkillCategory::Combat});
}

Engine::Task<> PlayerControl::SetupWeaponSkill(std::string directory, std::string skillId) {
    // If loading fails, the previous weapon skill stays in place.
    if (const auto loaded = co_await LoadSkillObject(std::move(directory), std::move(skillId))) weaponSkill = loaded;
}

float PlayerControl::GetSkillReductionRate() const {
    // Haste 0 gives 1, 25 gives 2 and 50 gives 3, so a cooldown of 12 seconds becomes 12, 6 and 4.
    // It shrinks with more haste but never reaches zero.
    return 1 + skillHaste / kHalvingHaste;
}

float PlayerControl::GetUltiReductionRate() const {
    return 1 + ultiHaste / kHalvingHaste;
}

SkillSlot* PlayerControl::SlotAt(int slotIndex) {
    // The sign is tested before the cast below, which would turn a negative index into a huge one.
    const bool exists = slotIndex >= 0 && slotIndex < std::ssize(skillSlots);
    return exists ? &skillSlots[static_cast<std::size_t>(slotIndex)] : nullptr;
}

const SkillSlot* PlayerControl::SlotAt(int slotIndex) const {
    // Casting const away is acceptable because the other overload changes nothing, and the result
    // is const again.
    return const_cast<PlayerControl*>(this)->SlotAt(slotIndex);
}

bool PlayerControl::HasSkillMaxLevel(int slotIndex) const {
    const SkillSlot* slot = SlotAt(slotIndex);
    // Empty and nonexistent slots count as not at the maximum. `DrawOffer` relies on this to see a
    // free slot as room to gain.
    if (!slot || !slot->skill) return false;
    return BattleController::ConfigManager().SkillDatas()->IsSkillMaxLevel(slot->skill->SkillCode(),
                                                                           slot->skill->CurrentLevel() + 1);
}

int PlayerControl::GetEmptySkillSlot(bool isCombatSkill) const {
    const int first = FirstSlotOf(isCombatSkill);
    for (int index = first; index < first + kSlotsOfEachKind; ++index) {
        const SkillSlot* slot = SlotAt(index);
        if (slot && !slot->skill && slot->isUnlocked) return index;
    }
    return -1;
}

std::optional<int> PlayerControl::IsOwningSkill(std::string_view skillCode) const {
    // Compares base codes, so the skill is found at whatever level it is owned.
    return FindSlot(skillSlots, [&](const BaseSkill& skill) { return skill.SkillCode() == skillCode; });
}

// Stricter than `IsOwningSkill`: the skill must currently be on exactly this row. `IsEligible`
// uses it for the sources of a synergy.
std::optional<int> PlayerControl::FindSlotByRowId(std::string_view rowId) const {
    return FindSlot(skillSlots, [&](const BaseSkill& skill) {
        return skill.SkillDataCMS() && skill.SkillDataCMS()->ID() == rowId;
    });
}

int PlayerControl::GetSkillIndex(const SkillRow& row) const {
    return row ? IsOwningSkill(row->SkillCode()).value_or(-1) : -1;
}

std::vector<Engine::Ref<BaseSkill>> PlayerControl::GetSkillListToReplace(bool isCombatSkill) const {
    std::vector<Engine::Ref<BaseSkill>> skills;
    const int first = FirstSlotOf(isCombatSkill);
    for (int index = first; index < first + kSlotsOfEachKind; ++index) {
        // Empty slots are kept as null entries, so a position in the result plus the first slot of
        // that kind gives the slot index.
        if (const SkillSlot* slot = SlotAt(index)) skills.push_back(slot->skill);
    }
    return skills;
}

Engine::Task<> PlayerControl::SetSkillToSkillSlot(int slotIndex, SkillRow row) {
    try {
        co_await FillSlot(slotIndex, std::move(row));
    } catch (...) {
        // A failed load is logged and the level-up still ends; otherwise the offer would count as
        // shown for good and block later ones. After destruction, no member may be touched any
        // more.
        if (IsDestroyed()) co_return;
        Engine::Log::Exception(std::current_exception());
    }
    if (!IsDestroyed()) OnFinishedLevelUp();
}

Engine::Task<> PlayerControl::FillSlot(int slotIndex, SkillRow row) {
    if (!row) co_return Engine::Log::Info("Null skill data!!!");

    // An owned skill is upgraded in its own slot, and `slotIndex` is ignored, even if it is
    // invalid.
    if (const auto owned = IsOwningSkill(row->SkillCode())) {
        const auto skill = SlotAt(*owned)->skill;
        // The same object takes on the new row. Its last activation time is handed back in, so
        // that an upgrade does not restart the timing of its cooldown.
        skill->Initialize(this, row, row->SkillCode(), row->Level(), skill->LastActivateTime());
        skill->GetNode()->name = row->FullSkillCode();
        co_return;
    }
    if (!SlotAt(slotIndex)) co_return Engine::Log::Info("Skill slot index invalid!!! {}", slotIndex);

    // The old skill goes before the new one is loaded. The slot is empty meanwhile, and stays
    // empty if loading fails.
    EmptySlot(*SlotAt(slotIndex));
    const auto skill = co_await LoadSkillObject(row->SkillCategory(), row);
    // The slot is looked up again because the list may have been rebuilt during the load, which
    // would leave an earlier pointer dangling.
    if (SkillSlot* slot = SlotAt(slotIndex)) slot->skill = skill;
}

void PlayerControl::EmptySlot(SkillSlot& slot) {
    // The slot is cleared first, so it already reads as empty while the old skill is being ended.
    const auto skill = std::exchange(slot.skill, nullptr);
    if (!skill) return;

    // A synergy that goes gives its first source back to the offers.
    for (const auto& synergy : BattleController::ConfigManager().SynergyDatas()) {
        // A synergy's code is the id of its skill row, so this finds the synergy that the leaving
        // skill came from. It undoes the entry made by `TryUpgradeToSynergy`.
        if (!skill->SkillDataCMS() || synergy->synergyCode != skill->SkillDataCMS()->ID()) continue;
        if (const SkillRow source = FindSkillRow(synergy->skillId)) EraseFirst(unavailableSkills, source->SkillCode());
        break;
    }
    skill->OnSkillEnd();
    skill->GetNode()->Destroy();
}

Engine::Task<> PlayerControl::ReplaceSkill(SkillRow newRow, SkillRow oldRow) {
    const int slotIndex = GetSkillIndex(oldRow);
    // If the old skill is no longer owned, nothing is replaced, but the level-up must still end.
    if (slotIndex < 0) co_return OnFinishedLevelUp();
    co_await SetSkillToSkillSlot(slotIndex, std::move(newRow));
}

// Requires the hero's element, both source skills on the exact rows named, and an existing row for
// the result. Callers rely on these guarantees and do not test for null again.
bool PlayerControl::IsEligible(const API::CMS::SynergySkill& synergy) const {
    const std::string* element = synergy.ExtraDataDict().Find("hero_element");
    const std::string* secondId = synergy.ExtraDataDict().Find("skill_2_id");
    if (!element || !secondId || Data::CMS::CMSDataUtils::ConvertElement(*element) != characterElement) return false;

    const auto first = FindSlotByRowId(std::to_string(synergy.skillId));
    const auto second = FindSlotByRowId(*secondId);
    if (!first || !second || !BattleController::ConfigManager().SkillDatas()->GetDataByID(synergy.synergyCode))
        return false;
    const bool isFirstCombat = SlotAt(*first)->skill->SkillDataCMS()->SkillCategory() == ESkillCategory::Combat;
    // Only one source has to be at its maximum: the second if the first is a combat skill, and
    // else the first.
    return HasSkillMaxLevel(isFirstCombat ? *second : *first);
}

std::optional<std::string> PlayerControl::CanUpgradeToSynergySkill() {
    std::vector<std::string> eligible;
    for (const auto& synergy : BattleController::ConfigManager().SynergyDatas()) {
        if (!IsEligible(*synergy)) continue;
        if (std::ranges::find(syncSkillListShowned, synergy->synergyCode) == syncSkillListShowned.end()) {
            // Recorded at once, so the next call prefers another synergy that has not been
            // offered.
            return syncSkillListShowned.emplace_back(synergy->synergyCode);
        }
        eligible.push_back(synergy->synergyCode);
    }
    // Walks the offered list in its own order, so the synergy offered longest ago wins: with A, B,
    // C offered and C and B eligible, the result is B.
    const auto shownFirst = std::ranges::find_first_of(syncSkillListShowned, eligible);
    return shownFirst == syncSkillListShowned.end() ? std::nullopt : std::optional(*shownFirst);
}

Engine::Task<> PlayerControl::TryUpgradeToSynergy(std::string synergyCode) {
    for (const auto& synergy : BattleController::ConfigManager().SynergyDatas()) {
        // Eligibility is tested again, as the slots may have changed since the cards were drawn.
        // It also ensures that the slot lookup below succeeds.
        if (synergy->synergyCode != synergyCode || !IsEligible(*synergy)) continue;
        const int slotIndex = FindSlotByRowId(std::to_string(synergy->skillId)).value_or(-1);
        // The base code must be read before the slot is refilled, since the source skill is
        // destroyed then.
        unavailableSkills.push_back(SlotAt(slotIndex)->skill->SkillCode());
        // Once taken, the synergy is forgotten as offered, so it counts as new if it is ever due
        // again.
        EraseFirst(syncSkillListShowned, synergyCode);
        return SetSkillToSkillSlot(slotIndex, BattleController::ConfigManager().SkillDatas()->GetDataByID(synergyCode));
    }
    // Reached when no eligible synergy has this code. The skills stay as they are, and the
    // level-up still ends.
    OnFinishedLevelUp();
    return Engine::Task<>::Done();
}

void PlayerControl::UpdateAutoSkill() {
    if (!canUpdate) return;
    BaseCharacter::UpdateAutoSkill();
    // Only the enhance and combat slots are in this loop; talents and the weapon skill have their
    // own activation methods below.
    for (const SkillSlot& slot : skillSlots) CastIfReady(slot.skill);
}

void PlayerControl::ActivateSkill(int talentIndex) {
    if (talentIndex < 0 || talentIndex >= kTalentCount) return;
    const auto index = static_cast<std::size_t>(talentIndex);
    // The second bound matters before `InitSkills` has run, when the talent list is still empty.
    const auto skill = index < talentSkillSlots.size() ? talentSkillSlots[index].skill : nullptr;
    if (!skill) return Engine::Log::Info("Cannot active talent skill {}", talentIndex);
    // Talents of another type are ignored without a message.
    if (skill->SkillType() == ESkillType::Active) Trigger(*skill);
}

void PlayerControl::ActivateWeaponSkill() {
    if (!weaponSkill) return Engine::Log::Info("No weapon skill to activate");
    Trigger(*weaponSkill);
}

void PlayerControl::CheatResetSkill() {
    // Works on a copy, so the additions below do not end up in `characterSkills`, which may still
    // be unset.
    auto skills = characterSkills.value_or(std::vector<Engine::Ref<BaseSkill>>());
    for (const SkillSlot& slot : skillSlots) skills.push_back(slot.skill);
    for (const SkillSlot& slot : talentSkillSlots) skills.push_back(slot.skill);
    skills.push_back(weaponSkill);
    for (const auto& skill : skills) {
        if (skill) skill->ResetSkill();
    }
}

}  // namespace Orbisvale
