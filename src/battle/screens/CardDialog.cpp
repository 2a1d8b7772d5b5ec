#include "battle/screens/CardDialog.h"

#include "battle/screens/GameScreenViewModel.h"
#include "battle/screens/LevelUp_SkillItem.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/UIButtonBase.h"

using namespace Engine;
using BattleView::Battle;

namespace Orbisvale::UI {
namespace {

bool IsShown(const Ref<LevelUp_SkillItem>& card) {
    return card && card->GetNode()->IsSwitchedOn();
}

}  // namespace

void CardDialog::Describe(Fields<CardDialog>& fields) {
    fields.Inherit<UIDialogBase>()
        .Add("levelText", &CardDialog::levelText)
        .Add("hpText", &CardDialog::hpText)
        .Add("damageText", &CardDialog::damageText)
        .Add("speedText", &CardDialog::speedText)
        .Add("optionList", &CardDialog::optionList);
}

Task<> CardDialog::Show() {
    // The pause controls still worked while this was loading: they may have opened the menu, or let the battle go on.
    Battle().GameViewModel()->UpdateUIPause(false);
    if (Time::Scale() != 0) Battle().PauseGame(false);
    Battle().SwitchInputScheme_UI();
    BindInput();

    levelText->SetText(fmt::format("LV: {}", BattleView::Hero().Level()));
    hpText->SetText(BattleView::HitPointsText());
    damageText->SetText(BattleView::DamageText());
    speedText->SetText(BattleView::SpeedText());
    HighlightCurrentCard();
    return UIDialogBase::Show();
}

void CardDialog::Hide() {
    if (IsDestroyed()) return;
    // It is on the screen until the frame ends.
    hasSelected = true;
    UnbindInput();
    BattleView::ResumeBattle();
    UIDialogBase::Hide();
}

void CardDialog::ResetCards() {
    hasSelected = false;
    iCurrentSelectedIndex = 0;
    for (const auto& card : optionList) {
        card->GetNode()->SetActive(false);
        card->SetSelected(false);
    }
}

std::vector<Ref<LevelUp_SkillItem>> CardDialog::ShownCards() const {
    std::vector<Ref<LevelUp_SkillItem>> shown;
    std::ranges::copy_if(optionList, std::back_inserter(shown), IsShown);
    return shown;
}

Ref<LevelUp_SkillItem> CardDialog::CurrentCard() const {
    if (optionList.empty()) return nullptr;
    const auto& card = optionList[static_cast<std::size_t>(iCurrentSelectedIndex)];
    return IsShown(card) ? card : nullptr;
}

void CardDialog::RefreshCardNavigation() const {
    const auto shown = ShownCards();
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const auto& next = shown[(index + 1) % shown.size()]->BtnBase();
        shown[index]->BtnBase()->right = next;
        next->left = shown[index]->BtnBase();
    }
}

int CardDialog::NextShownIndex(int direction) const {
    const int count = static_cast<int>(optionList.size());
    for (int steps = 1; steps < count; ++steps) {
        const int index = (iCurrentSelectedIndex + direction * steps + count) % count;
        if (IsShown(optionList[static_cast<std::size_t>(index)])) return index;
    }
    return iCurrentSelectedIndex;
}

void CardDialog::HighlightCurrentCard() {
    if (!CurrentCard()) iCurrentSelectedIndex = NextShownIndex(1);
    const auto current = CurrentCard();
    for (const auto& card : optionList) card->SetSelected(card == current);
    // The focus stays on the card that Enter picks.
    if (current) current->BtnBase()->Select();
}

void CardDialog::OnUpdate() {
    FollowFocus();
}

// Tab moves the focus without this dialog's arrows; the highlight goes where the focus went.
void CardDialog::FollowFocus() {
    const Ref<Engine::Control> focused = Shared<UISystem>().Focused();
    const auto current = CurrentCard();
    if (!focused || (current && current->BtnBase() == focused)) return;
    const auto card =
        std::ranges::find_if(optionList, [&](const auto& each) { return IsShown(each) && each->BtnBase() == focused; });
    if (card == optionList.end()) return;
    iCurrentSelectedIndex = static_cast<int>(card - optionList.begin());
    HighlightCurrentCard();
    OnMovedTo(**card);
}

void CardDialog::BindInput() {
    UnbindInput();
    inputActionNavigate = Battle().Input()->Find("Navigate");
    inputActionSubmit = Battle().Input()->Find("Submit");
    inputActionNavigate->performed.Add(this, &CardDialog::OnNavigate);
    inputActionSubmit->performed.Add(this, &CardDialog::OnSubmit);
}

void CardDialog::UnbindInput() {
    for (const auto& action : {inputActionNavigate, inputActionSubmit}) {
        if (action) action->performed.RemoveAll(this);
    }
}

void CardDialog::OnNavigate(const ActionEvent& action) {
    if (!lastNavigate.TryStep(action) || action.value.x == 0) return;
    iCurrentSelectedIndex = NextShownIndex(action.value.x > 0 ? 1 : -1);
    HighlightCurrentCard();
    if (const auto card = CurrentCard()) OnMovedTo(*card);
}

void CardDialog::OnSubmit(const ActionEvent&) {
    // What the focus shows is what Enter presses: a card that Tab reached since the last frame, or another control of
    // the dialog, such as the way back.
    FollowFocus();
    UISystem& ui = Shared<UISystem>();
    const Ref<Engine::Control> focused = ui.Focused();
    if (focused && focused->GetNode()->IsInside(GetNode().Get()) && !IsCard(focused)) {
        // Such a control has no highlight but the ring: while that is hidden, the press only shows it.
        if (!ui.IsFocusRingShown()) return ui.KeepFocusShown();
        return focused->Submit();
    }
    const auto card = CurrentCard();
    if (card && !hasSelected) card->BtnBase()->Submit();
}

bool CardDialog::IsCard(const Ref<Engine::Control>& control) const {
    return std::ranges::any_of(optionList, [&](const auto& card) { return card && card->BtnBase() == control; });
}

}  // namespace Orbisvale::UI
