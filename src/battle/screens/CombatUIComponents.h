/// The parts of the heads-up display that come in two sets, one for touch and one for the desktop.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class SkillIconUI;

namespace Engine {
class Slider;
}
namespace Tovrin {
class UILocalizeText;
}

class CombatUIComponents : public Engine::Component {
public:
    static void Describe(Engine::Fields<CombatUIComponents>& fields);

    /// Shows experience: the hero's hit points float above the hero.
    Engine::Ref<Engine::Slider> HpBar;
    Engine::Ref<Engine::Slider> BossHPBar;
    Engine::Ref<Tovrin::UILocalizeText> LevelText;
    Engine::Ref<SkillIconUI> WeaponSkill;
    Engine::Ref<SkillIconUI> Talent1Skill;
    Engine::Ref<SkillIconUI> Talent2Skill;
    Engine::Ref<SkillIconUI> UtilitySkill;
    Engine::Ref<SkillIconUI> PassiveSkill;
    /// One for each of the hero's skill slots, enhance skills included.
    std::vector<Engine::Ref<SkillIconUI>> CombatSkills;
};

/// Keeps the cooldowns of its icons up to date.
class BattleSkillsManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<BattleSkillsManager>& fields);

    void OnUpdate() override;

private:
    std::vector<Engine::Ref<SkillIconUI>> skillIconUIs;
};
