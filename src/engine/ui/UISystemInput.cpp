#include <algorithm>
#include <utility>

#include "engine/core/Shared.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

bool IsAmong(EKey key, const std::vector<EKey>& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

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

std::vector<Ref<Control>> UISystem::NavigableControls() {
    return navigator->Reachable();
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
    Guarded([&] { closer->node->GetComponent<Button>()->OnSubmit(); });
    return true;
}

void UISystem::HandleUnclaimed(const KeyInput& press) {
    // The system repeats the keyboard for the field that is being edited.
    if (press.repeat && press.key < EKey::MouseRight && FieldBeingEdited()) return;
    if (navigator->Handle(press) || press.repeat || !IsAmong(press.key, Keys().submit)) return;
    navigator->ShowRing();
    if (const Ref<Control> control = Focused()) Guarded([&] { control->OnSubmit(); });
}

void UISystem::HandleClaimed(const KeyInput&) {
    if (!std::exchange(focusMovedForGame, false)) navigator->HideRing();
}

void UISystem::FinishInput() {
    focusMovedForGame = false;
    pointers->RefreshHover();
}

void UISystem::ReleasePointers() {
    pointers->ReleaseAll();
}

}  // namespace Engine
