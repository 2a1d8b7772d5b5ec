#include <cmath>

#include "battle/screens/NavigateUIItem.h"
#include "battle/screens/PausePopup.h"
#include "battle/screens/SkillIconUI.h"
#include "engine/core/Shared.h"
#include "engine/input/InputActions.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/UIButtonBase.h"
#include "home/settings/SettingsPopup.h"

using namespace Engine;
using BattleView::Battle;

namespace {

/// The list ends with this many buttons, on which the selection rests without clicking them.
constexpr int kButtonCount = 3;

Event<const ActionEvent&>& Performed(std::string_view action) {
    return Battle().Input()->Find("UI", action)->performed;
}

}  // namespace

void PausePopup::BindInput() {
    Battle().SwitchInputScheme_UI();
    SetSteering(true);
    Performed("Close").Add(this, &PausePopup::CloseFromGamePad);
    Performed("PauseGame").Add(this, &PausePopup::UnPauseGame);
    listening = true;
}

void PausePopup::UnbindInput() {
    listening = false;
    SetSteering(false);
    for (const char* action : {"Close", "PauseGame"}) Performed(action).RemoveAll(this);
}

void PausePopup::SetSteering(bool on) {
    if (std::exchange(steering, on) == on) return;
    if (!on) {
        for (const char* action : {"Navigate", "Submit"}) Performed(action).RemoveAll(this);
        return;
    }
    Performed("Navigate").Add(this, &PausePopup::OnNavigate);
    Performed("Submit").Add(this, &PausePopup::ActiveCurrentNavigateItem);
}

// An action that has a listener takes its keys from every control, so the settings or the tutorial over this popup
// would not hear the arrows and Enter while it listened to them.
void PausePopup::OnUpdate() {
    if (!listening) return;
    const bool isUncovered = !IsCovered();
    // Back from the settings, the focus returns to the item that is still highlighted, wherever the focus went.
    if (isUncovered && !steering && currentNavigateItem && currentNavigateItem->ActionButton()) {
        currentNavigateItem->ActionButton()->Select();
    }
    SetSteering(isUncovered);
    if (steering) FollowFocus();
}

bool PausePopup::IsCovered() const {
    return !Shared<UISystem>().Reaches(*btnClose->GetNode());
}

void PausePopup::OnNavigate(const ActionEvent& action) {
    if (IsCovered() || !lastNavigateTime.TryStep(action) || std::abs(action.value.x) != 1) return;
    ShowSelectedItem(selectedIndex + static_cast<int>(action.value.x), /*firstTime=*/false);
}

// The focus and the highlight stay on one item: Tab or a tap may have moved the focus to another, and a focus that has
// gone comes back to the highlighted one.
void PausePopup::FollowFocus() {
    const Ref<Control> focused = Shared<UISystem>().Focused();
    if (currentNavigateItem && currentNavigateItem->ActionButton() == focused) return;
    for (int position = 0; focused && position < std::ssize(navigateUIs); ++position) {
        const auto item = ItemAt(position);
        if (item->ActionButton() == focused && item->CanActivate()) {
            return ShowSelectedItem(position, /*firstTime=*/false);
        }
    }
    if (currentNavigateItem && currentNavigateItem->ActionButton()) currentNavigateItem->ActionButton()->Select();
}

void PausePopup::ActiveCurrentNavigateItem(const ActionEvent&) {
    if (IsCovered()) return;
    // Tab may have moved the focus in this very frame.
    FollowFocus();
    if (!currentNavigateItem) return;
    // The item pressed has the focus, whose ring stays, as it does on what the press opens.
    Shared<UISystem>().KeepFocusShown();
    currentNavigateItem->Activate();
}

void PausePopup::CloseFromGamePad(const ActionEvent& action) {
    UnPauseGame(action);
}

void PausePopup::UnPauseGame(const ActionEvent&) {
    if (BattleView::IsOpen(settingsPopup)) {
        // As Escape closes any other layer: the focus goes back to the button that opened it, and shows there.
        Shared<UISystem>().KeepFocusShown();
        settingsPopup->Hide();
    } else if (!IsCovered()) {
        HidePopup();
    }
}

void PausePopup::ShowSelectedItem(int position, bool firstTime) {
    if (!ItemAt(position)) return;
    const std::optional<int> found = firstTime ? FirstSelection() : NextSelection(position);
    if (!found) return;

    Highlight(*found);
    if (*found < std::ssize(navigateUIs) - kButtonCount) {
        currentNavigateItem->Activate();
    } else {
        HideSkillDescAutoscroll();
    }
}

std::optional<int> PausePopup::FirstSelection() const {
    for (const int position : {kFirstEnhanceSkill, kFirstCombatSkill, kWeapon}) {
        if (const auto item = ItemAt(position); item && item->CanActivate()) return position;
    }
    return std::nullopt;
}

/// That position, or the first beyond it that is not an empty slot.
std::optional<int> PausePopup::NextSelection(int position) const {
    const int step = position < selectedIndex ? -1 : 1;
    for (; ItemAt(position); position += step) {
        if (ItemAt(position)->CanActivate()) return position;
    }
    return std::nullopt;
}

Ref<NavigateUIItem> PausePopup::ItemAt(int position) const {
    return position >= 0 && position < std::ssize(navigateUIs) ? navigateUIs[static_cast<std::size_t>(position)]
                                                               : nullptr;
}

void PausePopup::Highlight(int position) {
    const auto item = ItemAt(position);
    if (!item) return;
    ResetNavigateItemHighlight();
    item->Select();
    currentNavigateItem = item;
    selectedIndex = position;
    // The focus follows, so that its ring and Enter agree with the highlight.
    if (item->ActionButton()) item->ActionButton()->Select();
}

void PausePopup::ResetNavigateItemHighlight() {
    for (const auto& item : navigateUIs) item->Deselect();
    for (const auto& icon : activeSkillIconUIs) icon->SetActiveState(false);
}
