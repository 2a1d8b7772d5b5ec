#include <algorithm>

#include "engine/core/Shared.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/Button.h"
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

bool UISystem::Intercept(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerInput>(&event)) pointers->Handle(*pointer);
    if (const auto* wheel = std::get_if<WheelInput>(&event)) pointers->Handle(*wheel);

    const auto* key = std::get_if<KeyInput>(&event);
    if (key && key->down && !key->repeat && IsAmong(key->key, Keys().close)) {
        if (ClickCloseButton()) return true;
        if (!FieldBeingEdited()) return false;
        Select(nullptr);
        return true;
    }
    return SendToTextField(event);
}

bool UISystem::SendToTextField(const InputEvent& event) {
    const auto* key = std::get_if<KeyInput>(&event);
    const auto* typed = std::get_if<TextInput>(&event);
    const bool isKeyboardPress = key && key->down && key->key < EKey::MouseRight;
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
    const Ref<Control> control = selected;
    if (!control || !Reaches(*control->GetNode())) return;
    if (IsAmong(press.key, Keys().submit)) Guarded([&] { control->OnSubmit(); });
    if (IsAmong(press.key, Keys().left) && control->left) control->left->Select();
    if (IsAmong(press.key, Keys().right) && control->right) control->right->Select();
}

void UISystem::FinishInput() {
    pointers->RefreshHover();
}

void UISystem::ReleasePointers() {
    pointers->ReleaseAll();
}

}  // namespace Engine
