/// The outcome of a battle, with the ways home and into another.
#pragma once

#include "framework/ui/UIDialogBase.h"

namespace Orbisvale::UI {

class BattleResultDialog : public UIDialogBase {
public:
    /// Times are whole seconds.
    void Setup(int newKill, int newTimer, int bestKill, int bestTimer, int rewardCount, bool newRealmUnlocked);
};

}  // namespace Orbisvale::UI
