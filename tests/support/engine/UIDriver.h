/// Plays the interface as a person would: through the input events and the hit test, seeing only what is on the screen.
///
///     UIDriver ui(game);
///     ui.WaitAndTap("Play as guest");
///     EXPECT_THAT(ui.Texts(), Contains("Terms of Service"));
///
/// A target is a visible label's whole text, or an active node's name, which may follow its parents' names
/// ("Settings/Close"). Of several, the topmost that nothing covers is meant. What cannot be done throws
/// `std::runtime_error`, with the reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/ui/UISystem.h"
#include "support/engine/EngineHarness.h"

class UIDriver {
public:
    explicit UIDriver(EngineHarness& harness) : harness(harness) {}

    /// False when it is not there.
    static Engine::Ref<Engine::Node> Find(std::string_view target);
    /// On the screen, and not covered.
    static bool CanTap(std::string_view target);
    /// The middle of what is shown of it, in pixels.
    static Engine::Vector2 CenterOf(std::string_view target);
    /// The visible labels that are not blank, without their tags, in painting order. Covered ones count.
    static std::vector<std::string> Texts();

    Engine::Ref<Engine::Node> Wait(std::string_view target, float seconds = 30);
    void WaitUntilGone(std::string_view target, float seconds = 30);

    /// A finger's press and release. It gives a cover that is fading half a second to go.
    void Tap(std::string_view target);
    void WaitAndTap(std::string_view target, float seconds = 30);
    void TapAt(Engine::Vector2 point);
    /// Presses, moves there over a few frames, rests, and lets go.
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    /// With the mouse over the target; negative notches scroll down.
    void Wheel(std::string_view target, float notches);

    /// Into the field that is being edited.
    void Type(std::string text);
    /// Down for a frame, then up.
    void Key(Engine::EKey key) { Key({.key = key}); }
    void Key(Engine::KeyInput press);
    /// Each press down and up, all of them within one frame.
    void Keys(Engine::KeyInput press, int count);
    /// Holds the movement stick there until told otherwise.
    void Move(Engine::Vector2 direction);
    /// Feeds one event, and runs a frame.
    void Send(Engine::InputEvent event);

private:
    EngineHarness& harness;
};
