/// What the battle's screens share: their way to the battle, and how they word the hero's stats.
#pragma once

#include <string>

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"

class UIScreenBase;

namespace BattleView {

/// Both throw outside a battle.
inline Orbisvale::BattleController& Battle() {
    return *Orbisvale::BattleController::Instance();
}
inline Orbisvale::PlayerControl& Hero() {
    return *Battle().playerControl();
}

/// Shown, and not on its way out. Null is not open.
bool IsOpen(const UIScreenBase* view);
/// Gives the keys back to the hero, and lets time run.
void ResumeBattle();
/// Whether no skill row lies above that level.
bool IsTopLevel(std::string_view skillCode, int level);

/// Each is the stat as it stands, and after it in green what the hero has gained in this battle.
std::string HitPointsText();
std::string DamageText();
std::string SpeedText();

}  // namespace BattleView
