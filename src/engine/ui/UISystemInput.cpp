#include <algorithm>
#include <utility>

#include "engine/core/Shared.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UIGroup.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

const ControlKeys& Keys() {
    return Shared<InputBindings>().controls;
}

}  // namespace

void UISystem::Select(Control* control) {
    if (selected == control) return;
    const Ref<Control> before = std::exchange(selected, control);
    Shared<Input>().isTyping = selected.As<TextField>() != nullptr;
    if (before) Guarded([&] { before->SelectionChanged(false); });
    // The old control's handlers may have chosen otherwise.
    if (control && selected == control) Guarded([&] { control->SelectionChanged(true); });
}

Ref<TextField> UISystem::FieldBeingEdited() {
    const Ref<TextField> field = selected.As<TextField>();
    return field && Reaches(*field->GetNode()) ? field : nullptr;
}

Ref<Control> UISystem::Focused() {
    return selected && navigator->CanReach(*selected) ? selected : nullptr;
}

bool UISystem::IsFocusRingShown() const {
    return navigator->IsRingShown();
}

Area UISystem::FocusRingArea() {
    return navigator->RingArea();
}

std::vector<Ref<Control>> UISystem::NavigableControls() {
    return navigator->Reachable();
}

void UISystem::ViewAppeared() {
    Input& input = Shared<Input>();
    input.HoldBackHeldKeys();
    if (input.LastDevice() != EInputDevice::Pointer) navigator->ShowRingOnTop();
}

void UISystem::MoveFocus(Vector2 direction) {
    navigator->Move(direction);
    focusMovedForGame = true;
}

bool UISystem::Intercept(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        if (pointer->phase == EPointerPhase::Down) navigator->HideRing();
        pointers->Handle(*pointer);
    }
    if (const auto* wheel = std::get_if<WheelInput>(&event)) pointers->Handle(*wheel);

    const auto* key = std::get_if<KeyInput>(&event);
    if (key && key->down) {
        focusMovedForGame = false;
        selectedBeforeKey = selected;
    }
    if (key && key->down && !key->repeat && IsAmong(key->key, Keys().close)) {
        if (ClickCloseButton()) return true;
        const Ref<TextField> field = FieldBeingEdited();
        if (!field) return false;
        navigator->Forget(field.Get());
        Select(nullptr);
        return true;
    }
    return SendToTextField(event);
}

// Tab leaves the field for the next control; the pad's buttons were never the field's.
bool UISystem::SendToTextField(const InputEvent& event) {
    const auto* key = std::get_if<KeyInput>(&event);
    const auto* typed = std::get_if<TextInput>(&event);
    const bool isKeyboardPress = key && key->down && key->key < EKey::MouseRight && !IsAmong(key->key, Keys().next);
    const Ref<TextField> field = typed || isKeyboardPress ? FieldBeingEdited() : nullptr;
    if (!field) return false;
    Guarded([&] { typed ? field->Type(typed->text) : field->PressKey(*key); });
    return true;
}

bool UISystem::ClickCloseButton() {
    const std::vector<ShownNode> shown = ShownNodes();
    const auto closer = std::find_if(shown.rbegin(), shown.rend(), [&](const ShownNode& each) {
        const auto button = each.node->GetComponent<Button>();
        return button && button->closes && button->IsInteractable() && Reaches(each.area.Center(), *each.node);
    });
    if (closer == shown.rend()) return false;
    Guarded([&] { closer->node->GetComponent<Button>()->Submit(); });
    return true;
}

void UISystem::HandleUnclaimed(const KeyInput& press) {
    // The on-screen keyboard walks its own keys, and types with the pad's other buttons.
    if (const Ref<OnScreenKeyboard> keyboard = OnScreenKeyboard::Current(); keyboard && keyboard->HandleKey(press)) {
        return navigator->ShowRing();
    }
    // The system repeats the keyboard for the field that is being edited.
    if (press.repeat && press.key < EKey::MouseRight && FieldBeingEdited()) return;
    if (navigator->Handle(press) || press.repeat || !IsAmong(press.key, Keys().submit)) return;
    // Nothing is pressed unseen: while the ring is hidden or on nothing, the press only shows where the focus is.
    const Ref<Control> control = navigator->IsRingShown() ? Focused() : nullptr;
    if (!control) return navigator->Reveal();
    if (!UIGroup::Presses(*control->GetNode(), press.key)) return;
    Guarded([&] { control->Submit(); });
}

// The game may have answered the key through the focus, by moving it, by choosing a control or by acting on the one
// that has it; otherwise the player is playing, and the ring goes.
void UISystem::HandleClaimed(const KeyInput&) {
    const bool chose = selected && selected != selectedBeforeKey;
    if (std::exchange(focusMovedForGame, false) || chose) {
        navigator->ShowRing();
    } else {
        navigator->HideRing();
    }
}

void UISystem::FinishInput() {
    focusMovedForGame = false;
    pointers->RefreshHover();
}

void UISystem::ReleasePointers() {
    pointers->ReleaseAll();
}

}  // namespace Engine
