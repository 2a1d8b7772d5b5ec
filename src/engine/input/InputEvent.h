/// What a window, or a test, tells the engine about the player's hands. Positions are pixels from the bottom left.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace Engine {

/// Whatever is either up or down. Letters name places on the keyboard, as a US layout has them, and are in order.
/// The last four are the left stick leaning that way, which `Input` holds and releases by itself.
// clang-format off
enum class EKey {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, PageUp, PageDown,
    MouseRight, MouseMiddle,
    PadSouth, PadEast, PadWest, PadNorth, PadLeftShoulder, PadRightShoulder, PadStart,
    PadLeft, PadRight, PadUp, PadDown,
    StickUp, StickDown, StickLeft, StickRight,
};
// clang-format on

/// The touch stick is the one drawn on the screen.
enum class EStick { LeftStick, RightStick, TouchStick };

enum class EPointerPhase {
    Down,
    Move,
    Up,
    /// The mouse left the window, or the system took the finger away.
    Leave,
};

/// Fingers are numbered from 0.
inline constexpr int kMousePointer = -1;

struct KeyInput {
    EKey key = EKey::Space;
    bool down = true;
    /// The system's repeat of a held key goes to text fields alone. `Input` makes its own for the rest, after a delay.
    bool repeat = false;
    bool shift = false;
    bool control = false;
};

struct TextInput {
    std::string text;
};

/// A finger, or the mouse with its left button.
struct PointerInput {
    EPointerPhase phase = EPointerPhase::Move;
    Vector2 position;
    int pointer = kMousePointer;
};

/// In notches; positive is right, and away from the player.
struct WheelInput {
    Vector2 notches;
};

/// Each axis in -1..1, y up, before any dead zone.
struct StickInput {
    EStick stick = EStick::LeftStick;
    Vector2 value;
};

/// One for each pad that comes or goes. All pads act as one: a button is down while any of them holds it, and when the
/// last pad goes, every pad button and stick is let go.
struct PadPlugged {
    bool connected = true;
};

/// What the player used last, so that hints name its keys or buttons, and so that a tap can be told from a key.
/// Moving the mouse alone does not count.
enum class EInputDevice { Pointer, Keyboard, Pad };

using InputEvent = std::variant<KeyInput, TextInput, PointerInput, WheelInput, StickInput, PadPlugged>;

}  // namespace Engine
