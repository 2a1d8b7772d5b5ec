/*
 * Turns the input configuration into bindings and reads an action's value from them. Each JSON
 * binding becomes one of four variant alternatives; `ActionBindings::Read` visits them in order
 * with a `BindingReader`, and the action's kind shapes the result into a button, a vector or a
 * step. `Uses` answers the reverse question, whether a key feeds the action, and counts the left
 * stick's lean as keys, as `Read` does for steps.
 */
#include "engine/input/InputBindings.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/input/Input.h"

namespace Engine {

template <>
struct JsonCodec<Binding> {
    static void Read(Binding& binding, const JsonInput& in) {
        if (in.IsArray()) {
            ReadJson(binding.emplace<KeyCross>(), in);
        } else if (in.AsText() == "Pointer") {
            binding = MousePlace{};
        } else if (const auto stick = ParseEnum<EStick>(in.AsText())) {
            binding = *stick;
        } else {
            // Any other text is taken for a key. This has to come last, or the name of a stick
            // would be read as a key too.
            ReadJson(binding.emplace<EKey>(), in);
        }
    }
};

namespace {

/// A stick must lean this far to count as a step.
constexpr float kStepThreshold = 0.5f;

struct BindingReader {
    const Input& input;
    /// Steps hear only what was pressed since keys were last held back. A button fires only as it goes down anyway,
    /// and one held to aim must go on.
    bool afresh;

    float Weight(EKey key) const { return (afresh ? input.IsPressedAfresh(key) : input.IsDown(key)) ? 1 : 0; }

    Vector2 operator()(EKey key) const { return {Weight(key), 0}; }
    Vector2 operator()(EStick stick) const { return input.Stick(stick); }
    Vector2 operator()(MousePlace) const { return input.MousePosition(); }
    Vector2 operator()(const KeyCross& keys) const {
        const auto [up, down, left, right] = keys;
        // Opposite keys cancel out, and a diagonal is no longer than a straight push: up and right
        // give (1, 1), which becomes about (0.71, 0.71).
        return Normalized(Vector2(Weight(right) - Weight(left), Weight(up) - Weight(down)));
    }
};

// Snaps to one of four directions, or to zero below the threshold. The longer axis wins, and x
// wins a tie: (0.3, -0.8) gives (0, -1), (0.7, 0.7) gives (1, 0), and (0.3, 0.3), about 0.42 long,
// gives zero.
Vector2 AsStep(Vector2 value) {
    if (glm::length(value) < kStepThreshold) return Vector2(0);
    return std::abs(value.x) >= std::abs(value.y) ? Vector2(glm::sign(value.x), 0) : Vector2(0, glm::sign(value.y));
}

}  // namespace

void ActionBindings::Describe(Fields<ActionBindings>& fields) {
    fields.Add("kind", &ActionBindings::kind).Add("bindings", &ActionBindings::bindings);
}

// The first binding that does not read zero decides, so the order of the bindings is their
// priority.
Vector2 ActionBindings::Read(const Input& input) const {
    for (const Binding& binding : bindings) {
        // A step takes the stick's lean, which holds on while the stick eases off a little.
        const bool leans = kind == EActionKind::Step && std::holds_alternative<EStick>(binding) &&
                           std::get<EStick>(binding) == EStick::LeftStick;
        // Read as keys, the lean goes through `IsPressedAfresh` like any other step; the raw stick
        // value would bypass it.
        const Binding read =
            leans ? Binding(KeyCross{EKey::StickUp, EKey::StickDown, EKey::StickLeft, EKey::StickRight}) : binding;
        const Vector2 value = std::visit(BindingReader{input, kind == EActionKind::Step}, read);
        if (value == Vector2(0)) continue;
        if (kind == EActionKind::Button) return {1, 0};
        return kind == EActionKind::Step ? AsStep(value) : value;
    }
    return Vector2(0);
}

bool ActionBindings::Uses(EKey key) const {
    // Relies on the four leans being the last values of `EKey`. A key added after them would be
    // taken for a lean.
    const bool isLean = key >= EKey::StickUp;
    return std::ranges::any_of(bindings, [&](const Binding& binding) {
        if (const auto* single = std::get_if<EKey>(&binding)) return *single == key;
        if (const auto* cross = std::get_if<KeyCross>(&binding)) return std::ranges::find(*cross, key) != cross->end();
        const auto* stick = std::get_if<EStick>(&binding);
        return isLean && stick && *stick == EStick::LeftStick;
    });
}

void ControlKeys::Describe(Fields<ControlKeys>& fields) {
    fields.Add("up", &ControlKeys::up).Add("down", &ControlKeys::down);
    fields.Add("left", &ControlKeys::left).Add("right", &ControlKeys::right).Add("next", &ControlKeys::next);
    fields.Add("pageUp", &ControlKeys::pageUp).Add("pageDown", &ControlKeys::pageDown);
    fields.Add("submit", &ControlKeys::submit).Add("close", &ControlKeys::close);
    fields.Add("previousTab", &ControlKeys::previousTab).Add("nextTab", &ControlKeys::nextTab);
}

bool IsAmong(EKey key, const std::vector<EKey>& keys) {
    return std::ranges::find(keys, key) != keys.end();
}

// The member initialisers have run by now, so a field that the reading leaves alone keeps its
// default, such as 0.4 for `repeatDelay`.
InputBindings::InputBindings() {
    ReadJson(*this, Assets::Config("Input").ReadDocument().Root());
}

void InputBindings::Describe(Fields<InputBindings>& fields) {
    fields.Add("stickDeadZone", &InputBindings::stickDeadZone).Add("maps", &InputBindings::maps);
    fields.Add("repeatDelay", &InputBindings::repeatDelay).Add("repeatInterval", &InputBindings::repeatInterval);
    fields.Add("controls", &InputBindings::controls);
}

}  // namespace Engine
