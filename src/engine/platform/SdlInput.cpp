/*
 * Turns SDL events into the engine's input events and feeds them to the shared Input. Translate
 * sorts each event by kind: keys, text, mouse and fingers are passed on at once, while a stick's
 * movement is only noted until FinishEvents reports it. Every pad's state is kept apart, and Input
 * hears the pads' combined state, as if there were a single one. Positions are given in pixels
 * counted from the bottom of the picture, so they depend on the current Screen size and, for the
 * mouse, on pixelsPerPoint.
 */
#include "engine/platform/SdlInput.h"

#include <algorithm>
#include <utility>

#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

// Scancodes name a key's place on the keyboard, not what the layout prints on it. Both Enter keys
// give the same key.
const std::map<int, EKey> kKeys{
    {SDL_SCANCODE_SPACE, EKey::Space},   {SDL_SCANCODE_RETURN, EKey::Enter},  {SDL_SCANCODE_KP_ENTER, EKey::Enter},
    {SDL_SCANCODE_ESCAPE, EKey::Escape}, {SDL_SCANCODE_TAB, EKey::Tab},       {SDL_SCANCODE_BACKSPACE, EKey::Backspace},
    {SDL_SCANCODE_DELETE, EKey::Delete}, {SDL_SCANCODE_LEFT, EKey::Left},     {SDL_SCANCODE_RIGHT, EKey::Right},
    {SDL_SCANCODE_UP, EKey::Up},         {SDL_SCANCODE_DOWN, EKey::Down},     {SDL_SCANCODE_HOME, EKey::Home},
    {SDL_SCANCODE_END, EKey::End},       {SDL_SCANCODE_PAGEUP, EKey::PageUp}, {SDL_SCANCODE_PAGEDOWN, EKey::PageDown},
};

// The left button is absent because Translate feeds it as a pointer.
const std::map<int, EKey> kMouseButtons{{SDL_BUTTON_RIGHT, EKey::MouseRight}, {SDL_BUTTON_MIDDLE, EKey::MouseMiddle}};

const std::map<int, EKey> kPadButtons{
    {SDL_CONTROLLER_BUTTON_A, EKey::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, EKey::PadEast},
    {SDL_CONTROLLER_BUTTON_X, EKey::PadWest},
    {SDL_CONTROLLER_BUTTON_Y, EKey::PadNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, EKey::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, EKey::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_START, EKey::PadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, EKey::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, EKey::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, EKey::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, EKey::PadDown},
};

void Feed(InputEvent event) {
    Shared<Input>().Feed(std::move(event));
}

void FeedButton(const std::map<int, EKey>& names, int button, bool down) {
    if (const auto found = names.find(button); found != names.end()) Feed(KeyInput{.key = found->second, .down = down});
}

void TranslateKey(const SDL_KeyboardEvent& event) {
    KeyInput input{.down = event.state == SDL_PRESSED,
                   .repeat = event.repeat != 0,
                   .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                   .control = (event.keysym.mod & KMOD_CTRL) != 0};
    const SDL_Scancode place = event.keysym.scancode;
    // This relies on the letters being consecutive in both enums: the scancode for C lies 2 past
    // that for A, and so gives EKey::A + 2.
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
        input.key = static_cast<EKey>(static_cast<int>(EKey::A) + (place - SDL_SCANCODE_A));
    } else if (const auto found = kKeys.find(place); found != kKeys.end()) {
        input.key = found->second;
    } else {
        return;
    }
    Feed(input);
}

std::string ReadClipboard() {
    // SDL allocates this text and leaves it to the caller to release with SDL_free. The returned
    // string is copied before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

}  // namespace

SdlInput::SdlInput() {
    // Fingers and the mouse each speak for themselves, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // Should it fail, there are just no pads.
    // Neither clipboard function captures this object, so both can still be called after it is
    // gone.
    Shared<Input>().readClipboard = &ReadClipboard;
    Shared<Input>().writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

SdlInput::~SdlInput() {
    // The controllers have to be closed while their subsystem is still running.
    for (const auto& [id, pad] : pads) SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return Feed(TextInput{event.text.text});
        case SDL_MOUSEMOTION:
            // Remembered because the event for leaving the window carries no position of its own.
            mouse = ToPixels(event.motion.x, event.motion.y);
            return Feed(PointerInput{EPointerPhase::Move, mouse});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.button.state == SDL_PRESSED;
            if (event.button.button != SDL_BUTTON_LEFT) return FeedButton(kMouseButtons, event.button.button, down);
            mouse = ToPixels(event.button.x, event.button.y);
            return Feed(PointerInput{down ? EPointerPhase::Down : EPointerPhase::Up, mouse});
        }
        case SDL_MOUSEWHEEL: return Feed(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Feed(PointerInput{EPointerPhase::Leave, mouse});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event.tfinger);
        // A pad's sticks are told where they came to before what the pad did next.
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: FinishEvents(); return TranslateButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return TranslateAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED: FinishEvents(); return PlugPad(event.cdevice.which);
        // SDL uses this field in two ways: it is a device index when a pad is added, but an
        // instance id when one is removed.
        case SDL_CONTROLLERDEVICEREMOVED: FinishEvents(); return UnplugPad(event.cdevice.which);
        default: return;
    }
}

void SdlInput::FollowTyping() {
    const bool wanted = Shared<Input>().isTyping;
    // SDL is called only when its state differs from what is wanted, not on every frame.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

Vector2 SdlInput::ToPixels(int x, int y) const {
    // Takes the middle of the point, then flips the height. With 2 pixels per point and a picture
    // 1440 high, point (10, 20) is (21, 41) from the top and becomes (21, 1399).
    const Vector2 fromTop = (Vector2(x, y) + 0.5f) * pixelsPerPoint;
    return {fromTop.x, Screen::Size().y - fromTop.y};
}

void SdlInput::TranslateFinger(const SDL_TouchFingerEvent& event) {
    // A finger's slot is its pointer number, which stays the same while it touches. If fingers 0
    // and 1 are down and 0 lifts, the next touch becomes 0 and the other remains 1.
    auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
    if (slot == fingers.end()) {
        // A move or lift of a finger that was never seen going down is dropped.
        if (event.type != SDL_FINGERDOWN) return;
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (slot == fingers.end()) slot = fingers.emplace(fingers.end());
    }
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);

    EPointerPhase phase = EPointerPhase::Move;
    if (event.type != SDL_FINGERMOTION) phase = event.type == SDL_FINGERDOWN ? EPointerPhase::Down : EPointerPhase::Up;
    // SDL gives finger positions as shares of the window from 0 to 1, so they are scaled by the
    // picture's size and need no pixelsPerPoint.
    Feed(PointerInput{phase, Vector2(event.x, 1 - event.y) * Screen::Size(), static_cast<int>(slot - fingers.begin())});
}

// A button is down while any pad holds it: `Input` hears the first press and the last release.
void SdlInput::TranslateButton(const SDL_ControllerButtonEvent& event) {
    const auto pad = pads.find(event.which);
    const auto name = kPadButtons.find(event.button);
    if (pad == pads.end() || name == kPadButtons.end()) return;

    const EKey key = name->second;
    // Asked before the change and again after it. If two pads hold the same button, letting go on
    // one leaves the answer at true, and nothing is fed.
    const bool wasHeld = IsHeldOnAnyPad(key);
    if (event.state == SDL_PRESSED) {
        pad->second.held.insert(key);
    } else {
        pad->second.held.erase(key);
    }
    if (IsHeldOnAnyPad(key) != wasHeld) Feed(KeyInput{.key = key, .down = !wasHeld});
}

void SdlInput::TranslateAxis(const SDL_ControllerAxisEvent& event) {
    const auto pad = pads.find(event.which);
    // The triggers are numbered after the four stick axes and are ignored here.
    if (pad == pads.end() || event.axis > SDL_CONTROLLER_AXIS_RIGHTY) return;
    const EStick stick = event.axis <= SDL_CONTROLLER_AXIS_LEFTY ? EStick::LeftStick : EStick::RightStick;
    // The axis runs from -32768 to 32767, so its lowest value would come out just below -1 without
    // the limit.
    const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    Vector2& position = pad->second.sticks.at(static_cast<std::size_t>(stick));
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX || event.axis == SDL_CONTROLLER_AXIS_RIGHTX) {
        position.x = value;
    } else {
        // SDL counts downwards as positive; here up is positive.
        position.y = -value;
    }
    sticksMoved.at(static_cast<std::size_t>(stick)) = true;
}

void SdlInput::FinishEvents() {
    for (const EStick stick : {EStick::LeftStick, EStick::RightStick}) {
        // Reading the mark also clears it, so calling this several times within one poll feeds
        // each movement once.
        if (std::exchange(sticksMoved.at(static_cast<std::size_t>(stick)), false)) Feed(Merged(stick));
    }
}

void SdlInput::PlugPad(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A second notice for a pad that is already open must not open it again.
    if (pads.contains(id)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        pads[id].controller = controller;
        Feed(PadPlugged{true});
    }
}

void SdlInput::UnplugPad(SDL_JoystickID id) {
    // The pad leaves the map first, so that the questions below about held keys and sticks are
    // answered by the remaining pads alone.
    const auto entry = pads.extract(id);
    if (!entry) return;
    SDL_GameControllerClose(entry.mapped().controller);
    for (const EKey key : entry.mapped().held) {
        if (!IsHeldOnAnyPad(key)) Feed(KeyInput{.key = key, .down = false});
    }
    // A stick that was leaning when its pad went would otherwise never be reported as back at
    // rest.
    for (const EStick stick : {EStick::LeftStick, EStick::RightStick}) Feed(Merged(stick));
    Feed(PadPlugged{false});
}

bool SdlInput::IsHeldOnAnyPad(EKey key) const {
    return std::ranges::any_of(pads, [&](const auto& entry) { return entry.second.held.contains(key); });
}

StickInput SdlInput::Merged(EStick stick) const {
    StickInput merged{.stick = stick};
    for (const auto& [id, pad] : pads) {
        const Vector2 position = pad.sticks.at(static_cast<std::size_t>(stick));
        // With one pad at (0.3, 0) and another at (0, -0.8), the second wins. Between equal leans,
        // the pad with the lower id is kept.
        if (glm::length(position) > glm::length(merged.value)) merged.value = position;
    }
    return merged;
}

}  // namespace Engine
