/// Asks which skill a new one is to replace, when all four slots of its kind are taken. Closing it goes back to the
/// level-up's cards.
#pragma once

#include <string>
#include <vector>

#include "battle/screens/CardDialog.h"

namespace Orbisvale::UI {
class LevelUpDialog;
}

class ReplaceSkillDialog : public Orbisvale::UI::CardDialog {
public:
    /// Before `Build` and `Show`.
    void SetupOptions(Orbisvale::SkillRow chosen, Engine::Ref<Orbisvale::UI::LevelUpDialog> levelUpDialog);
    /// `rowId` names the skill that goes.
    void OnSkillOptionClicked(const std::string& rowId);

protected:
    void OnCloseButtonClick() override;

private:
    Engine::Task<> Replace(Orbisvale::SkillRow oldRow);
    Orbisvale::SkillRow FindHeldRow(const std::string& rowId) const;

    Engine::Ref<Orbisvale::UI::LevelUpDialog> previousDialog;
    /// In slot order.
    std::vector<Engine::Ref<Orbisvale::BaseSkill>> skillList;
    Orbisvale::SkillRow chosenSkillModel;
};
