/// Plays the interface with a keyboard alone or a pad alone: it reads where the focus is, and presses keys until the
/// focus is on the wanted control. It never taps.
///
///     KeySteering keys(game, KeySteering::EDevice::Keyboard);
///     keys.Press("Play as guest");
///
/// A keyboard goes round by Tab. A pad has no Tab, so it steers by the D-pad towards the control, as a player who
/// sees it would. A target is named as for `UIDriver`. What cannot be reached throws `std::runtime_error`, with the
/// controls that had the focus on the way.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "support/engine/UIDriver.h"

class KeySteering {
public:
    enum class EDevice { Keyboard, Pad };

    KeySteering(EngineHarness& harness, EDevice device) : device(device), ui(harness) {}

    /// Waits for the target, moves the focus onto it, and presses submit.
    void Press(std::string_view target);
    /// Only moves the focus there.
    void Focus(std::string_view target);
    /// For a control that has no name of its own; `name` is for the error.
    void Focus(const Engine::Ref<Engine::Control>& wanted, std::string_view name);
    /// Enter, or the pad's south button.
    void Submit();
    /// Escape, or the pad's east button.
    void Back();
    /// Left or right on the keys or the D-pad, for a slider or a row of cards.
    void Step(bool right, int count = 1);
    /// Each press goes down and up in a frame of its own.
    void Key(Engine::EKey key, int count = 1, bool shift = false);
    /// The left stick leant there for a frame and let go, which counts as a press.
    void Lean(Engine::Vector2 stick);
    /// With the pad: south opens the on-screen keyboard on the focused field, and each key is reached by the shortest
    /// way, round the edges too and by the stick aslant, and pressed, with shift for a capital; in an e-mail field
    /// north types "@" and ".com". The keyboard stays open.
    void TypeOnScreen(std::string_view text);
    /// The on-screen keyboard's done, which closes it and ends the typing as Enter does.
    void PressDone();

    /// Every key and button pressed so far.
    int Presses() const { return presses; }

    /// The control that has the focus, if any.
    static Engine::Ref<Engine::Control> Focused();
    /// The control that the target is or lies in.
    static Engine::Ref<Engine::Control> ControlOf(std::string_view target);
    /// Every control that is drawn, that a tap at its middle would reach now, and that takes input: apart from an area
    /// that its template marks as only there for taps, which the keys never stop on.
    static std::vector<Engine::Ref<Engine::Control>> Reachable();
    /// After every press: the focus that a press would act on is on a control that is shown, not only there for taps,
    /// and drawn with the ring round it or round a part of it.
    static void ExpectTheFocusIsSeen();

private:
    void TabTo(const Engine::Ref<Engine::Control>& wanted, std::string_view target);
    void SteerTo(const Engine::Ref<Engine::Control>& wanted, std::string_view target);
    /// On the on-screen keyboard, by the D-pad, checking each step on the way.
    void WalkTheKeys(const Engine::OnScreenKeyboard& keyboard, std::string_view name);
    [[noreturn]] static void Fail(std::string_view target, const std::vector<Engine::Ref<Engine::Control>>& visited);

    EDevice device;
    UIDriver ui;
    int presses = 0;
};
