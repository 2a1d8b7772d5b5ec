#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputBindings.h"
#include "engine/scene/Application.h"

namespace Engine {

Input::Input()
    : readClipboard([this] { return clipboard; }),
      writeClipboard([this](const std::string& text) { clipboard = text; }) {
    Application::Current().AddStep(EPhase::Input, [this] { RunFrame(); });
    Application::Current().focusChanged.Add(this, &Input::OnFocusChanged);
}

void Input::RunFrame() {
    // A map that was entered since the last frame reports what is held.
    UpdateActions();
    // Handlers feed events of their own (the touch stick does), and those belong to this frame.
    while (!queue.empty()) {
        for (const InputEvent& event : std::exchange(queue, {})) Dispatch(event);
    }
    if (filter) filter->FinishInput();
}

void Input::Dispatch(const InputEvent& event) {
    const auto* key = std::get_if<KeyInput>(&event);
    if (filter && filter->Intercept(event)) return;
    if (key && key->repeat) return;

    Record(event);
    const bool claimed = UpdateActions();
    if (filter && key && key->down && !claimed) filter->HandleUnclaimed(*key);
}

void Input::Record(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyInput>(&event)) {
        keys[static_cast<std::size_t>(key->key)] = key->down;
    } else if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        if (pointer->pointer == kMousePointer && pointer->phase != EPointerPhase::Leave) {
            mousePosition = pointer->position;
        }
    } else if (const auto* stick = std::get_if<StickInput>(&event)) {
        const bool leans = glm::length(stick->value) > Shared<InputBindings>().stickDeadZone;
        sticks[static_cast<std::size_t>(stick->stick)] = leans ? ClampLength(stick->value, 1) : Vector2(0);
    } else if (const auto* pad = std::get_if<PadPlugged>(&event)) {
        padCount = std::max(padCount + (pad->connected ? 1 : -1), 0);
        if (!pad->connected) ReleasePad();
    }
}

bool Input::UpdateActions() {
    bool claimed = false;
    for (const Ref<InputActions>& listener : std::vector(listeners)) {
        if (listener) claimed |= listener->UpdateActions(*this);
    }
    return claimed;
}

void Input::ReleasePad() {
    for (auto key = static_cast<std::size_t>(EKey::PadSouth); key < keys.size(); ++key) keys[key] = false;
    for (const EStick stick : {EStick::LeftStick, EStick::RightStick}) sticks[static_cast<std::size_t>(stick)] = {};
}

// The releases will go to another window, so they are made up here, behind any presses that still wait.
void Input::OnFocusChanged(bool focused) {
    if (focused) return;
    for (const EKey key : EnumValues<EKey>()) Feed(KeyInput{.key = key, .down = false});
    for (const EStick stick : EnumValues<EStick>()) Feed(StickInput{.stick = stick});
    std::erase_if(queue, [](const InputEvent& event) { return std::holds_alternative<PointerInput>(event); });
    if (filter) filter->ReleasePointers();
}

}  // namespace Engine
