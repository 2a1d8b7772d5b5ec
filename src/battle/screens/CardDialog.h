/// What the level-up and replacement dialogs share: the hero's summary over a row of cards, which the keys and the pad
/// walk through, and of which one can be picked.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/screens/BattleView.h"
#include "framework/ui/NavigationPace.h"
#include "framework/ui/UIDialogBase.h"

namespace Engine {
class Control;
class InputAction;
}  // namespace Engine

namespace Orbisvale::UI {

class LevelUp_SkillItem;

class CardDialog : public UIDialogBase {
public:
    static void Describe(Engine::Fields<CardDialog>& fields);

    /// Takes over the battle's input.
    Engine::Task<> Show() override;
    /// Resumes the battle.
    void Hide() override;
    void OnDisabled() override { UnbindInput(); }
    void OnUpdate() override;

    /// From left to right.
    std::vector<Engine::Ref<LevelUp_SkillItem>> ShownCards() const;
    /// The highlighted one; false when none is shown.
    Engine::Ref<LevelUp_SkillItem> CurrentCard() const;

protected:
    /// Hides every card, for `SetupOptions` to show those that it fills.
    void ResetCards();
    void RefreshCardNavigation() const;
    void HighlightCurrentCard();
    /// True for the first caller only, however fast the player taps.
    bool TryPick() { return !std::exchange(hasSelected, true); }
    void BindInput();
    void UnbindInput();
    virtual void OnMovedTo(LevelUp_SkillItem& /*card*/) {}

    std::vector<Engine::Ref<LevelUp_SkillItem>> optionList;
    bool hasSelected = false;

private:
    void OnNavigate(const Engine::ActionEvent& action);
    void OnSubmit(const Engine::ActionEvent& action);
    void FollowFocus();
    bool IsCard(const Engine::Ref<Engine::Control>& control) const;
    /// The index of the next shown card in that direction, going round at the ends; the current one for want of any.
    int NextShownIndex(int direction) const;

    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Label> hpText;
    Engine::Ref<Engine::Label> damageText;
    Engine::Ref<Engine::Label> speedText;

    int iCurrentSelectedIndex = 0;
    NavigationPace lastNavigate;
    std::shared_ptr<Engine::InputAction> inputActionNavigate;
    std::shared_ptr<Engine::InputAction> inputActionSubmit;
};

}  // namespace Orbisvale::UI
