#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputBindings.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

/// The left stick leans one way once it is pushed this far, and lets go below the second: between the two, a stick
/// that trembles on a threshold does not step twice.
constexpr float kLeanStart = 0.5f;
constexpr float kLeanEnd = 0.35f;
/// A lean goes on one way until the stick has turned some 10 degrees past the diagonal, where it reaches this many
/// times as far across as along: a stick held aslant trembles across the diagonal, and each change of way would be one
/// more step.
constexpr float kLeanTurn = 1.43f;  // tan 55 degrees
/// A frame that took very long repeats a held key no more often than this.
constexpr int kMostRepeatsInAFrame = 4;

bool IsMouseButton(EKey key) {
    return key == EKey::MouseRight || key == EKey::MouseMiddle;
}

bool IsLean(EKey key) {
    return key >= EKey::StickUp;
}

/// How far the stick reaches that way, and how far across it.
std::pair<float, float> Reach(Vector2 stick, EKey way) {
    switch (way) {
        case EKey::StickUp: return {stick.y, std::abs(stick.x)};
        case EKey::StickDown: return {-stick.y, std::abs(stick.x)};
        case EKey::StickLeft: return {-stick.x, std::abs(stick.y)};
        default: return {stick.x, std::abs(stick.y)};
    }
}

/// Which way a stick at this place leans, given the way that it leaned before.
std::optional<EKey> LeanOf(Vector2 stick, std::optional<EKey> before) {
    const float length = glm::length(stick);
    if (length < kLeanEnd) return std::nullopt;
    if (before) {
        const auto [ahead, aside] = Reach(stick, *before);
        if (ahead > 0 && aside <= ahead * kLeanTurn) return before;
    }
    const bool across = std::abs(stick.x) >= std::abs(stick.y);
    const EKey way =
        across ? (stick.x > 0 ? EKey::StickRight : EKey::StickLeft) : (stick.y > 0 ? EKey::StickUp : EKey::StickDown);
    if (length >= kLeanStart) return way;
    return std::nullopt;
}

std::optional<EKey> HeldLean(const Input& input) {
    for (const EKey key : {EKey::StickUp, EKey::StickDown, EKey::StickLeft, EKey::StickRight}) {
        if (input.IsDown(key)) return key;
    }
    return std::nullopt;
}

}  // namespace

Input::Input()
    : readClipboard([this] { return clipboard; }),
      writeClipboard([this](const std::string& text) { clipboard = text; }) {
    Application::Current().AddStep(EPhase::Input, [this] { RunFrame(); });
    Application::Current().focusChanged.Add(this, &Input::OnFocusChanged);
}

bool Input::IsClaimed(EKey key) const {
    return std::ranges::any_of(listeners,
                               [&](const Ref<InputActions>& listener) { return listener && listener->Claims(key); });
}

void Input::RunFrame() {
    // A map that was entered since the last frame reports what is held.
    UpdateActions();
    DispatchQueue();
    RepeatHeldKey();
    DispatchQueue();
    if (filter) filter->FinishInput();
}

// Handlers feed events of their own (the touch stick does), and those belong to this frame.
void Input::DispatchQueue() {
    while (!queue.empty()) {
        for (const InputEvent& event : std::exchange(queue, {})) Dispatch(event);
    }
}

// Each event is recorded and reported on its own, so that a press and its release within one frame, or two presses,
// are seen as such.
void Input::Dispatch(const InputEvent& event) {
    const auto* key = std::get_if<KeyInput>(&event);
    NoteDevice(event);
    if (filter && filter->Intercept(event)) return;
    if (key && key->repeat) return;

    const std::optional<EKey> leanBefore = HeldLean(*this);
    Record(event);
    const std::optional<EKey> lean = HeldLean(*this);
    const bool claimed = UpdateActions();
    if (key) Press(*key, claimed);
    if (lean == leanBefore) return;
    if (leanBefore) Press(KeyInput{.key = *leanBefore, .down = false}, claimed);
    if (lean) Press(KeyInput{.key = *lean}, claimed);
}

void Input::HoldBackHeldKeys() {
    heldBack = keys;
    repeating.reset();
}

void Input::Record(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyInput>(&event)) {
        keys[static_cast<std::size_t>(key->key)] = key->down;
        if (!key->down) heldBack[static_cast<std::size_t>(key->key)] = false;
    } else if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        if (pointer->pointer == kMousePointer && pointer->phase != EPointerPhase::Leave) {
            mousePosition = pointer->position;
        }
    } else if (const auto* stick = std::get_if<StickInput>(&event)) {
        const bool leans = glm::length(stick->value) > Shared<InputBindings>().stickDeadZone;
        sticks[static_cast<std::size_t>(stick->stick)] = leans ? ClampLength(stick->value, 1) : Vector2(0);
        if (stick->stick == EStick::LeftStick) Lean();
    } else if (const auto* pad = std::get_if<PadPlugged>(&event)) {
        padCount = std::max(padCount + (pad->connected ? 1 : -1), 0);
        // The window lets go of a pulled pad's own buttons; what another pad holds stays held.
        if (padCount == 0) ReleasePad();
    }
}

void Input::NoteDevice(const InputEvent& event) {
    std::optional<EInputDevice> device;
    if (const auto* key = std::get_if<KeyInput>(&event); key && key->down) {
        device = IsMouseButton(key->key)      ? EInputDevice::Pointer
                 : key->key >= EKey::PadSouth ? EInputDevice::Pad
                                              : EInputDevice::Keyboard;
    } else if (std::holds_alternative<TextInput>(event)) {
        device = EInputDevice::Keyboard;
    } else if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        if (pointer->phase == EPointerPhase::Down) device = EInputDevice::Pointer;
    } else if (std::holds_alternative<WheelInput>(event)) {
        device = EInputDevice::Pointer;
    } else if (const auto* stick = std::get_if<StickInput>(&event); stick && stick->stick != EStick::TouchStick) {
        // The touch stick follows a finger, which has been noted already.
        if (glm::length(stick->value) > Shared<InputBindings>().stickDeadZone) device = EInputDevice::Pad;
    }
    if (device) {
        anythingUsed = true;
    } else if (const auto* pad = std::get_if<PadPlugged>(&event); pad && pad->connected && !anythingUsed) {
        // A pad that is there from the start is what the player is going to play with.
        device = EInputDevice::Pad;
    }
    if (!device || *device == lastDevice) return;
    lastDevice = *device;
    deviceChanged.Raise(lastDevice);
}

bool Input::UpdateActions() {
    bool claimed = false;
    for (const Ref<InputActions>& listener : std::vector(listeners)) {
        if (listener) claimed |= listener->UpdateActions(*this);
    }
    return claimed;
}

void Input::Press(const KeyInput& press, bool claimed) {
    if (!press.down) {
        if (repeating && repeating->press.key == press.key) repeating.reset();
        return;
    }
    if (!IsMouseButton(press.key)) repeating = HeldKey{press, Time::RealNow() + Shared<InputBindings>().repeatDelay};
    if (!filter) return;
    // A key that moves the hero while a focus could also move would do both: the game's binding wins.
    claimed |= IsClaimed(press.key);
    claimed ? filter->HandleClaimed(press) : filter->HandleUnclaimed(press);
}

void Input::Lean() {
    const std::optional<EKey> before = HeldLean(*this);
    const std::optional<EKey> now = LeanOf(Stick(EStick::LeftStick), before);
    if (before && before != now) {
        keys[static_cast<std::size_t>(*before)] = false;
        heldBack[static_cast<std::size_t>(*before)] = false;
    }
    if (now) keys[static_cast<std::size_t>(*now)] = true;
}

// Systems repeat only the keyboard, and only for text; this repeats whichever key or lean was pressed last, for the
// steps of the action maps and for the interface.
void Input::RepeatHeldKey() {
    if (repeating && !IsDown(repeating->press.key)) repeating.reset();
    const double now = Time::RealNow();
    const float interval = std::max(Shared<InputBindings>().repeatInterval, 0.01f);
    for (int count = 0; repeating && repeating->due <= now && count < kMostRepeatsInAFrame; ++count) {
        repeating->due += interval;
        KeyInput press = repeating->press;
        press.repeat = true;
        bool claimed = false;
        for (const Ref<InputActions>& listener : std::vector(listeners)) {
            if (listener) claimed |= listener->RepeatActions(press.key);
        }
        if (filter && !claimed && !IsClaimed(press.key)) filter->HandleUnclaimed(press);
    }
    if (repeating && repeating->due <= now) repeating->due = now + interval;
}

void Input::ReleasePad() {
    for (auto key = static_cast<std::size_t>(EKey::PadSouth); key < keys.size(); ++key) {
        keys[key] = false;
        heldBack[key] = false;
    }
    for (const EStick stick : {EStick::LeftStick, EStick::RightStick}) sticks[static_cast<std::size_t>(stick)] = {};
    if (repeating && repeating->press.key >= EKey::PadSouth) repeating.reset();
}

// The releases will go to another window, so they are made up here, behind any presses that still wait.
void Input::OnFocusChanged(bool focused) {
    if (focused) return;
    for (const EKey key : EnumValues<EKey>()) {
        if (!IsLean(key)) Feed(KeyInput{.key = key, .down = false});
    }
    for (const EStick stick : EnumValues<EStick>()) Feed(StickInput{.stick = stick});
    std::erase_if(queue, [](const InputEvent& event) { return std::holds_alternative<PointerInput>(event); });
    if (filter) filter->ReleasePointers();
}

}  // namespace Engine
