/*
 * Helpers with which the battle's screens check a view, resume the battle and word the hero's
 * stats. Each stat text sets the current value beside its difference from the hero's own data.
 */
#include "battle/screens/BattleView.h"

#include "content/ConfigManager.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/UIScreenBase.h"

using StringUtil::FormatNumberWithComma;

namespace BattleView {
namespace {

// Rounds down before formatting, so 99.9 reads as 99.
std::string Whole(float value) {
    return FormatNumberWithComma(Engine::FloorToInt(value));
}

std::string WithGain(std::string_view value, std::string_view gain) {
    return fmt::format("{} <color=#6fd783>(+{})</color>", value, gain);
}

}  // namespace

bool IsOpen(const UIScreenBase* view) {
    return view && view->GetNode()->IsSwitchedOn() && !view->GetNode()->IsDestroyRequested();
}

void ResumeBattle() {
    Battle().SwitchInputScheme_Player();
    Battle().UnpauseGame(false);
}

bool IsTopLevel(std::string_view skillCode, int level) {
    // The table is asked about the level after the given one: for level 4, about 5.
    return Orbisvale::BattleController::ConfigManager().SkillDatas()->IsSkillMaxLevel(skillCode, level + 1);
}

std::string HitPointsText() {
    const auto& hero = Hero();
    // The gain is that of the maximum, not of the current hit points: 80 of 150 with a vitality of
    // 100 reads 80/150 (+50).
    return WithGain(Whole(hero.HP()) + "/" + Whole(hero.MaxHP()), Whole(hero.MaxHP() - hero.HeroData()->Vitality()));
}

std::string DamageText() {
    const auto& hero = Hero();
    return WithGain(Whole(hero.Strength()), Whole(hero.Strength() - hero.HeroData()->Str()));
}

std::string SpeedText() {
    const auto& hero = Hero();
    // Unlike the other two stats, speed goes to the formatter without passing through `Whole`.
    return WithGain(FormatNumberWithComma(hero.MoveSpeed()),
                    FormatNumberWithComma(hero.MoveSpeed() - hero.HeroData()->MovementSpeed()));
}

}  // namespace BattleView
