/// Translates SDL's keyboard, mouse, touch and pad events for `Input`, and lends it the system's clipboard.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

class SdlInput {
public:
    SdlInput();
    SdlInput(const SdlInput&) = delete;
    ~SdlInput();

    void Translate(const SDL_Event& event);
    /// Asks the system for text only while a field wants it, so that an input method never swallows the movement keys.
    static void FollowTyping();

    /// More than 1 on a high-density display.
    Vector2 pixelsPerPoint{1};

private:
    Vector2 ToPixels(int x, int y) const;
    void TranslateFinger(const SDL_TouchFingerEvent& event);
    void TranslateAxis(const SDL_ControllerAxisEvent& event);
    void PlugPad(int deviceIndex);
    void UnplugPad(SDL_JoystickID id);

    Vector2 mouse{0};
    /// By pointer number.
    std::vector<std::optional<SDL_FingerID>> fingers;
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    std::map<EStick, Vector2> sticks;
};

}  // namespace Engine
