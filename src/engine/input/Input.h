/// The state of the keyboard, mouse, pad and fingers. Use it as `Shared<Input>()`. Events are fed in at any time and
/// take effect, in order, at the start of the next frame. The game mostly listens to `InputActions` instead.
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"

namespace Engine {

class InputActions;

/// The interface, which sees each event on both sides of the action maps.
class InputFilter {
public:
    /// True keeps a key press from the action maps.
    virtual bool Intercept(const InputEvent& event) = 0;
    /// A key press, or a repeat of a held key, that no action's handler heard.
    virtual void HandleUnclaimed(const KeyInput& press) = 0;
    /// A key press that an action's handler heard, so that the game has the keys.
    virtual void HandleClaimed(const KeyInput& press) = 0;
    /// After the frame's events.
    virtual void FinishInput() = 0;
    virtual void ReleasePointers() = 0;

protected:
    ~InputFilter() = default;
};

class Input {
public:
    Input();

    void Feed(InputEvent event) { queue.push_back(std::move(event)); }

    bool IsDown(EKey key) const { return keys[static_cast<std::size_t>(key)]; }
    /// Down, and pressed since the last `HoldBackHeldKeys`: what a step of the action maps hears.
    bool IsPressedAfresh(EKey key) const { return IsDown(key) && !heldBack[static_cast<std::size_t>(key)]; }
    /// Every key, button and lean held now presses nothing until it is let go and pressed again: it stops
    /// repeating, and the steps of the action maps no longer see it held (what keys steer, and a button held down,
    /// go on). For a view that appears while the player is holding something meant for what was there before.
    void HoldBackHeldKeys();
    /// Zero within the dead zone, and never longer than 1.
    Vector2 Stick(EStick stick) const { return sticks[static_cast<std::size_t>(stick)]; }
    Vector2 MousePosition() const { return mousePosition; }
    bool HasPad() const { return padCount > 0; }
    /// The pointer until a key or button is pressed, or a pad is plugged in before anything was used. It changes as
    /// an event arrives, before anything hears the event.
    EInputDevice LastDevice() const { return lastDevice; }
    /// Whether an action that has handlers, in the current map of an active `InputActions`, is bound to the key.
    bool IsClaimed(EKey key) const;

    void SetFilter(InputFilter* value) { filter = value; }

    /// Raised when `LastDevice` changes.
    Event<EInputDevice> deviceChanged;

    bool hasMouse = true;
    /// While a text field is being edited, so that the window can ask the system for text.
    bool isTyping = false;
    /// The window replaces both with the system's; until then the clipboard is the run's own.
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;

private:
    friend class InputActions;

    void RunFrame();
    void DispatchQueue();
    void Dispatch(const InputEvent& event);
    void Record(const InputEvent& event);
    void NoteDevice(const InputEvent& event);
    /// True when an action that has handlers was performed.
    bool UpdateActions();
    /// A key that went down or up, after the actions have seen it.
    void Press(const KeyInput& press, bool claimed);
    /// Holds and releases the keys that stand for the left stick's lean.
    void Lean();
    void RepeatHeldKey();
    void ReleasePad();
    void OnFocusChanged(bool focused);

    /// The last key pressed, while it is held, and when it repeats next.
    struct HeldKey {
        KeyInput press;
        double due = 0;
    };

    std::vector<InputEvent> queue;
    using KeySet = std::bitset<static_cast<std::size_t>(EKey::StickRight) + 1>;
    KeySet keys;
    /// Held since the last `HoldBackHeldKeys`.
    KeySet heldBack;
    std::optional<HeldKey> repeating;
    std::array<Vector2, 3> sticks{};
    Vector2 mousePosition;
    int padCount = 0;
    EInputDevice lastDevice = EInputDevice::Pointer;
    /// Whether anything has been pressed, typed or leaned yet.
    bool anythingUsed = false;
    std::string clipboard;
    InputFilter* filter = nullptr;
    std::vector<Ref<InputActions>> listeners;
};

}  // namespace Engine
