// Loading a character's skills, and casting those that cast themselves.
#include "battle/characters/BaseCharacter.h"
#include "battle/controller/BattleController.h"
#include "content/ConfigManager.h"
#include "framework/services/AddressableService.h"
#include "skills/skills/ActiveSkill.h"

namespace Orbisvale {
namespace {

using SkillTask = Engine::Task<Engine::Ref<BaseSkill>>;

// A category without a case of its own falls to the Enhance folder.
std::string FolderOf(ESkillCategory category) {
    switch (category) {
        case ESkillCategory::Combat: return "Skill/Combat";
        case ESkillCategory::Talent: return "Skill/Talent";
        case ESkillCategory::Utility: return "Skill/Utility";
        case ESkillCategory::Weapon: return "Skill/Weapon";
        case ESkillCategory::Synergy: return "Skill/Synergy";
        default: return "Skill/Enhance";
    }
}

// An empty id and "0" both stand for no skill. The null row then makes LoadSkillObject return null
// without logging an error.
SkillRow FindSkillRow(const std::string& skillId) {
    if (skillId.empty() || skillId == "0") return nullptr;
    return BattleController::ConfigManager().SkillDatas()->GetDataByID(skillId);
}

}  // namespace

// This and the next two overloads only work out the folder and the row; the loading itself happens
// in the last one.
SkillTask BaseCharacter::LoadSkillObject(std::string folder, std::string skillId) {
    return LoadSkillObject(std::move(folder), FindSkillRow(skillId));
}

SkillTask BaseCharacter::LoadSkillObject(ESkillCategory category, std::string skillId) {
    return LoadSkillObject(FolderOf(category), FindSkillRow(skillId));
}

SkillTask BaseCharacter::LoadSkillObject(ESkillCategory category, SkillRow row) {
    return LoadSkillObject(FolderOf(category), std::move(row));
}

// Folder and row are taken by value, since the coroutine needs them across the wait. A Combat row
// with the code "X" is loaded from "Skill/Combat/X". Null comes back for a missing row and for a
// failed load, so callers must check the result.
SkillTask BaseCharacter::LoadSkillObject(std::string folder, SkillRow row) {
    if (!row) co_return nullptr;
    const std::string address = folder + "/" + row->SkillCode();
    const auto skillTemplate = co_await Tovrin::AddressableService::Load<Engine::Node>(address);
    // The template is checked for a BaseSkill before it is copied, so a failure leaves no stray
    // node under skillHolder.
    if (!skillTemplate || !skillTemplate->GetComponent<BaseSkill>()) {
        Engine::Log::Error("Could not load the skill object {}", address);
        co_return nullptr;
    }

    const auto node = skillTemplate->Instantiate(&*skillHolder);
    node->name = row->FullSkillCode();
    const auto skill = node->GetComponent<BaseSkill>();
    skill->Initialize(this, row, row->SkillCode(), row->Level(), 0);
    co_return skill;
}

// Only an ActiveSkill enters the list; any other skill is still created under skillHolder. Skills
// are appended as their loads finish, so calls that overlap may fill the list in another order,
// and that order is what GetCharacterSkill indexes.
Engine::Task<> BaseCharacter::SetupSkill(std::string folder, std::string skillId) {
    const auto skill = co_await LoadSkillObject(std::move(folder), std::move(skillId));
    if (skill.As<Skill::ActiveSkill>() && characterSkills) characterSkills->push_back(skill);
}

// An index out of range, such as -1, gives null rather than an error.
Engine::Ref<BaseSkill> BaseCharacter::GetCharacterSkill(int index) const {
    if (!characterSkills || index < 0 || index >= std::ssize(*characterSkills)) return nullptr;
    return (*characterSkills)[static_cast<std::size_t>(index)];
}

// The cast is started and not waited for, so one long skill does not hold up the others in the
// list.
void BaseCharacter::CastIfReady(const Engine::Ref<BaseSkill>& skill) {
    if (skill && skill->SkillType() == ESkillType::AutoCast && skill->CanApplySkill()) skill->Activated().Forget();
}

void BaseCharacter::UpdateAutoSkill() {
    if (!canUpdate || !characterSkills) return;
    for (const auto& skill : *characterSkills) CastIfReady(skill);
}

// Activates every loaded skill regardless of its type, and asks neither CanApplySkill nor
// canUpdate, unlike UpdateAutoSkill.
void BaseCharacter::ActiveSkill() {
    if (!characterSkills) return;
    for (const auto& skill : *characterSkills) {
        if (skill) skill->Activated().Forget();
    }
}

}  // namespace Orbisvale
