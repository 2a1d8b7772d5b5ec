/// The choice of cards that a level-up brings. The battle is paused while it shows. An offer gives one reward, and
/// however the dialog is closed, the level-up ends once.
#pragma once

#include <string>
#include <vector>

#include "battle/screens/CardDialog.h"
#include "content/GameEnums.h"

class AutoScroll;

namespace Orbisvale::UI {

class LevelUpDialog : public CardDialog {
public:
    static void Describe(Engine::Fields<LevelUpDialog>& fields);

    /// Once, before `Show`.
    void SetupOptions(std::vector<SkillRow> skills, std::vector<ELevelUpUtilityOptions> utilities);
    /// Also ends the level-up, unless the reward has.
    void Hide() override;

    void OnSkillOptionClicked(const std::string& rowId);
    /// "Heal", or "Stats:" and a stat's name.
    void OnUtilityOptionClicked(const std::string& optionName);

    // For the replacement dialog, behind which this one waits.

    void HideFromOthers();
    void ShowFromReplace();
    /// The hero has been given a reward that ends the level-up by itself.
    void NoteLevelUpEnded() { hasLevelUpEnded = true; }

private:
    void SetupUtilityCards();
    void OnMovedTo(LevelUp_SkillItem& card) override;
    Engine::Task<> TakeSkill(SkillRow row);
    Engine::Task<> AskWhatToReplace(SkillRow row);

    Engine::Ref<AutoScroll> autoScroller;
    std::vector<SkillRow> skillOptions;
    std::vector<ELevelUpUtilityOptions> utilityOptions;
    bool hasLevelUpEnded = false;
};

}  // namespace Orbisvale::UI
