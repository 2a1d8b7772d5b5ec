/// Translates SDL's keyboard, mouse, touch and pad events for `Input`, and lends it the system's clipboard.
#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

class SdlInput {
public:
    SdlInput();
    SdlInput(const SdlInput&) = delete;
    ~SdlInput();

    void Translate(const SDL_Event& event);
    /// After the events of a poll. A stick's axes come in events of their own, usually in the same poll, and the stick
    /// is told only what they came to together: fed one axis at a time, a stick pushed aslant would lean first along
    /// whichever axis came first, and one let go from aslant would lean along the other on its way back.
    void FinishEvents();
    /// Asks the system for text only while a field wants it, so that an input method never swallows the movement keys.
    static void FollowTyping();

    /// More than 1 on a high-density display.
    Vector2 pixelsPerPoint{1};

private:
    Vector2 ToPixels(int x, int y) const;
    void TranslateFinger(const SDL_TouchFingerEvent& event);
    void TranslateButton(const SDL_ControllerButtonEvent& event);
    void TranslateAxis(const SDL_ControllerAxisEvent& event);
    void PlugPad(int deviceIndex);
    void UnplugPad(SDL_JoystickID id);

    /// Each pad keeps its own buttons and sticks, so that one that is pulled out lets go of its own alone.
    struct Pad {
        SDL_GameController* controller = nullptr;
        std::set<EKey> held;
        /// The left and the right stick.
        std::array<Vector2, 2> sticks{};
    };

    bool IsHeldOnAnyPad(EKey key) const;
    /// What all pads together make of a stick: the one that leans furthest.
    StickInput Merged(EStick stick) const;

    Vector2 mouse{0};
    /// By pointer number.
    std::vector<std::optional<SDL_FingerID>> fingers;
    std::map<SDL_JoystickID, Pad> pads;
    /// The left and the right stick, while an axis of theirs has moved and they have not been told.
    std::array<bool, 2> sticksMoved{};
};

}  // namespace Engine
