/// The contents of assets/config/Input.json. Use it as `Shared<InputBindings>()`.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Fwd.h"
#include "engine/core/OrderedMap.h"
#include "engine/input/InputEvent.h"

namespace Engine {

class Input;

enum class EActionKind { Button, Vector, Step };

struct MousePlace {};
/// Up, down, left, right.
using KeyCross = std::array<EKey, 4>;
using Binding = std::variant<EKey, KeyCross, EStick, MousePlace>;

struct ActionBindings {
    static void Describe(Fields<ActionBindings>& fields);

    Vector2 Read(const Input& input) const;
    /// Whether the key is one of the bindings, or the left stick's lean that way.
    bool Uses(EKey key) const;

    EActionKind kind = EActionKind::Button;
    std::vector<Binding> bindings;
};

struct ControlKeys {
    static void Describe(Fields<ControlKeys>& fields);

    std::vector<EKey> up;
    std::vector<EKey> down;
    std::vector<EKey> left;
    std::vector<EKey> right;
    /// With shift, back.
    std::vector<EKey> next;
    std::vector<EKey> pageUp;
    std::vector<EKey> pageDown;
    std::vector<EKey> submit;
    std::vector<EKey> close;
    /// The tab before or after the one that is on, in the topmost row of tabs.
    std::vector<EKey> previousTab;
    std::vector<EKey> nextTab;
};

/// Whether the key is one of these, as of a field of `ControlKeys`.
bool IsAmong(EKey key, const std::vector<EKey>& keys);

struct InputBindings {
    InputBindings();

    static void Describe(Fields<InputBindings>& fields);

    float stickDeadZone = 0;
    /// Seconds before a held key or stick repeats, and between repeats.
    float repeatDelay = 0.4f;
    float repeatInterval = 0.1f;
    OrderedMap<std::string, OrderedMap<std::string, ActionBindings>> maps;
    ControlKeys controls;
};

}  // namespace Engine
