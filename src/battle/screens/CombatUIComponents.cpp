/*
 * Two components for the battle display. The first only holds references to its parts, for other
 * code to use, and the second goes through its list of icons every frame and has them refresh
 * their cooldowns.
 */
#include "battle/screens/CombatUIComponents.h"

#include "battle/screens/SkillIconUI.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UILocalizeText.h"

ENGINE_COMPONENT(CombatUIComponents);
ENGINE_COMPONENT(BattleSkillsManager);

void CombatUIComponents::Describe(Engine::Fields<CombatUIComponents>& fields) {
    fields.Add("HpBar", &CombatUIComponents::HpBar)
        .Add("BossHPBar", &CombatUIComponents::BossHPBar)
        .Add("LevelText", &CombatUIComponents::LevelText)
        .Add("WeaponSkill", &CombatUIComponents::WeaponSkill)
        .Add("Talent1Skill", &CombatUIComponents::Talent1Skill)
        .Add("Talent2Skill", &CombatUIComponents::Talent2Skill)
        .Add("UtilitySkill", &CombatUIComponents::UtilitySkill)
        .Add("PassiveSkill", &CombatUIComponents::PassiveSkill)
        .Add("CombatSkills", &CombatUIComponents::CombatSkills);
}

void BattleSkillsManager::Describe(Engine::Fields<BattleSkillsManager>& fields) {
    fields.Add("skillIconUIs", &BattleSkillsManager::skillIconUIs);
}

// The manager keeps no time of its own: each icon works out its cooldown when called.
void BattleSkillsManager::OnUpdate() {
    for (const auto& icon : skillIconUIs) {
        // An entry left empty in the list is passed over.
        if (icon) icon->UpdateCooldown();
    }
}
