/// Something that the player can do, such as "Move", apart from the keys that do it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace Engine {

class Input;
struct ActionBindings;

/// A button is started and performed by its press. A value is started when it leaves zero, and performed by every
/// change but the one back to zero. Both are cancelled on release, and when their map is left.
enum class EActionPhase { Started, Performed, Cancelled };

struct ActionEvent {
    EActionPhase phase = EActionPhase::Performed;
    /// Zero when cancelled; a button that is down has x = 1.
    Vector2 value;
    /// A step performed again because its key or stick is still held.
    bool repeat = false;

    bool IsPerformed() const { return phase == EActionPhase::Performed; }
};

class InputAction {
public:
    InputAction(std::string name, const ActionBindings& bindings) : name(std::move(name)), bindings(bindings) {}

    /// Zero while its map is not the current one.
    Vector2 Value() const { return value; }
    bool IsPressed() const { return value != Vector2(0); }

    const std::string name;
    Event<const ActionEvent&> started;
    Event<const ActionEvent&> performed;
    Event<const ActionEvent&> cancelled;
    /// Each of the three.
    Event<const ActionEvent&> anyPhase;

private:
    friend class InputActions;

    void Enter(const Input& input);
    void Leave();
    /// True when it was performed and had a handler for that.
    bool Update(const Input& input);
    /// A step that is held through this key performs again; true when a handler heard it.
    bool Repeat(EKey key);
    bool IsHeard() const { return !performed.IsEmpty() || !anyPhase.IsEmpty(); }
    void Raise(EActionPhase phase, bool repeat = false);

    const ActionBindings& bindings;
    Vector2 value;
    /// What the handlers were last told, or would have been.
    Vector2 reported;
    bool live = false;
    bool inProgress = false;
};

}  // namespace Engine
