/*
 * Turns changes in the value of an action's bindings into started, performed and cancelled events.
 * Enter and Leave bound the time in which Update and Repeat do anything, and `inProgress` pairs
 * each start with one cancel.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputBindings.h"

namespace Engine {

void InputAction::Enter(const Input& input) {
    live = true;
    value = bindings.Read(input);
    // A press that was meant for the old map must not act in the new one.
    reported = bindings.kind == EActionKind::Vector ? Vector2(0) : value;
}

void InputAction::Leave() {
    live = false;
    // Cleared before raising, so handlers of the cancel see a zero value.
    value = reported = Vector2(0);
    if (std::exchange(inProgress, false)) Raise(EActionPhase::Cancelled);
}

bool InputAction::Update(const Input& input) {
    if (!live) return false;
    value = bindings.Read(input);
    // Stores the new value while comparing the old, so a key held unchanged is reported once.
    if (std::exchange(reported, value) == value) return false;

    if (!IsPressed()) {
        if (std::exchange(inProgress, false)) Raise(EActionPhase::Cancelled);
        return false;
    }
    // Asked before raising, as handlers may change who listens.
    const bool heard = IsHeard();
    if (!std::exchange(inProgress, true)) Raise(EActionPhase::Started);
    // A handler of the start may have called Leave, which already cancelled the action.
    if (inProgress) Raise(EActionPhase::Performed);
    return heard;
}

bool InputAction::Repeat(EKey key) {
    if (!live || !inProgress || bindings.kind != EActionKind::Step || !bindings.Uses(key)) return false;
    const bool heard = IsHeard();
    Raise(EActionPhase::Performed, true);
    return heard;
}

void InputAction::Raise(EActionPhase phase, bool repeat) {
    const ActionEvent event{phase, value, repeat};
    (phase == EActionPhase::Started ? started : event.IsPerformed() ? performed : cancelled).Raise(event);
    anyPhase.Raise(event);
}

}  // namespace Engine
