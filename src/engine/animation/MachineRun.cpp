/*
 * Takes each layer of one animator through its states. In a frame a layer first enters a state
 * that was asked for in `jumpTo`, then takes transitions and plays up to the next one by turns,
 * telling behaviours and firing events after each stretch. Setters and restarts only leave notes
 * in `values` and `jumpTo`, which the next advance picks up. Time in a state is counted in passes,
 * so 2.5 is the middle of the third. Layers point into the machine, which must outlive the run.
 */
#include "engine/animation/MachineRun.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"

namespace Engine {
namespace {

// Bounds on a frame's work, for transitions that lead round in a circle and for absurd speeds.
constexpr int kMaxTurnsPerFrame = 128;
// A state 0.001 long at speed 10 would make 10000 passes a second and is held to 1000, which
// limits the passes whose events a frame must fire.
constexpr double kMaxPassesPerSecond = 1000;

}  // namespace

MachineRun::MachineRun(Animator& animator, const StateMachine& machine)
    : animator(animator), machine(machine), layers(machine.layers.size()) {
    for (std::size_t index = 0; index < layers.size(); ++index) {
        layers[index].source = &machine.layers[index];
        // Marks the layer in `Value::spentBy`, whose 32 bits tell up to 32 layers apart.
        layers[index].bit = 1u << index;
    }
    Reset();
}

void MachineRun::Reset() {
    values.clear();
    for (const auto& [name, parameter] : machine.parameters) values.push_back({parameter.initial});
    for (Layer& layer : layers) {
        layer.weight = Clamp01(layer.source->weight);
        // The start state is only asked for here. The next advance enters it, and tells the old
        // state's behaviours of their exit then.
        layer.jumpTo = layer.source->startIndex;
    }
    for (TrackTarget& target : targets) target.ForgetWritten();
}

void MachineRun::Set(std::string_view name, StateMachine::EKind kind, float value) {
    // Replacing the whole value also wipes `spentBy`, so a trigger that is set again is fresh for
    // every layer.
    if (const auto index = machine.FindParameter(name, kind)) values[*index] = {value};
}

float MachineRun::Get(std::string_view name, StateMachine::EKind kind) const {
    const auto index = machine.FindParameter(name, kind);
    return index ? values[*index].number : 0;
}

void MachineRun::Advance(float seconds) {
    // Must come before the layers advance, as it fills the `states` whose lengths and behaviours
    // they use.
    if (!bound) Bind();
    for (Layer& layer : layers) {
        if (animator.IsAtWork()) Advance(layer, seconds);
    }
    // Spent triggers are cleared only after all the layers have had their turn, so that one
    // trigger can serve several of them.
    for (Value& value : values) {
        if (value.spentBy != 0) value = {};
    }
    if (animator.IsAtWork()) WriteTracks();
}

// A frame is cut wherever a transition falls due, so what happens does not depend on the length of frames. A handler
// that restarts or switches off the animator sets `jumpTo`, which ends the layer's frame.
void MachineRun::Advance(Layer& layer, double seconds) {
    // The request is taken out before the state is entered, so one made by a behaviour during the
    // entry is kept. This also happens in a frame of no length.
    if (const auto state = std::exchange(layer.jumpTo, std::nullopt)) Enter(layer, *state, 0);
    if (seconds <= 0) return;

    for (int turn = 0; turn < kMaxTurnsPerFrame && !layer.jumpTo; ++turn) {
        if (TakeTransition(layer)) continue;
        // Tested after the transitions, so one that falls due exactly at the frame's end is still
        // taken in this frame.
        if (seconds <= 0) return;
        seconds -= Play(layer, seconds);
        TellBehaviours(layer, &StateBehaviour::OnStateUpdated);
        FireEvents(layer);
    }
}

/// Plays up to the next point at which a transition is waiting; returns the seconds that it took.
double MachineRun::Play(Layer& layer, double seconds) {
    // A state 2 seconds long at speed 1 makes 0.5 passes a second. From 0.8, a frame of 1 second
    // would reach 1.3; a transition waiting at 1 cuts that to 0.4 seconds, and the other 0.6 are
    // played in the next state.
    const double rate = PassesPerSecond(layer, layer.current.state);
    double end = layer.current.passes + rate * seconds;
    for (const auto& transition : layer.source->StateAt(layer.current.state).transitions) {
        // `end` only shrinks, so the earliest transition wins. At a rate of 0 it equals the
        // present position and everything is skipped, so the division below never meets a zero.
        if (transition.after <= layer.current.passes || transition.after >= end) continue;
        if (!ConditionsHold(layer, transition)) continue;
        end = transition.after;
        seconds = (end - layer.current.passes) / rate;
    }
    layer.current.passes = end;

    if (layer.IsFading()) {
        // A fade runs in plain seconds, whatever the states' speeds, and the state being left
        // plays on at its own rate.
        layer.faded += static_cast<float>(seconds);
        layer.previous.passes += PassesPerSecond(layer, layer.previous.state) * seconds;
    }
    return seconds;
}

double MachineRun::PassesPerSecond(const Layer& layer, int index) const {
    const StateMachine::State& state = layer.source->StateAt(index);
    const double speed = state.speed * (state.speedIndex ? values[*state.speedIndex].number : 1.0);
    return speed > 0 ? std::min(speed / layer.states[index].length, kMaxPassesPerSecond) : 0;
}

bool MachineRun::ConditionsHold(const Layer& layer, const StateMachine::Transition& transition) const {
    for (const StateMachine::Condition& condition : transition.conditions) {
        const Value& value = values[condition.parameter];
        // To a layer that has spent it, a trigger reads as 0 for the rest of the frame, while
        // other layers still see its number.
        if (!condition.Holds(value.spentBy & layer.bit ? 0 : value.number)) return false;
    }
    return true;
}

bool MachineRun::TakeTransition(Layer& layer) {
    // The order of the list is the priority: the first transition that is due and whose conditions
    // hold is taken.
    for (const auto& transition : layer.source->StateAt(layer.current.state).transitions) {
        if (layer.current.passes < transition.after || !ConditionsHold(layer, transition)) continue;
        for (const StateMachine::Condition& condition : transition.conditions) {
            if (condition.isTrigger) values[condition.parameter].spentBy |= layer.bit;
        }
        Enter(layer, transition.target, transition.fade);
        return true;
    }
    return false;
}

void MachineRun::Enter(Layer& layer, int state, float fade) {
    // The exit is told while `current` is still the old state, and the entry once the new one is
    // in place. On the very first entry there is nothing to leave.
    if (layer.current.state != kNoState) TellBehaviours(layer, &StateBehaviour::OnStateExited);
    // A transition taken in the middle of a fade drops the older state at once; the new fade
    // starts from the state that was fading in.
    layer.previous = std::exchange(layer.current, {state, 0});
    layer.fired = 0;
    layer.faded = 0;
    layer.fadeSeconds = fade;
    TellBehaviours(layer, &StateBehaviour::OnStateEntered);
}

void MachineRun::FireEvents(Layer& layer) {
    const StateMachine::State& state = layer.source->StateAt(layer.current.state);
    while (!state.events.empty() && !layer.jumpTo) {
        // `fired` holds both pass and event: with 3 events, 7 means pass 2 and the event at index
        // 1, which at 0.4 falls due at 2.4 passes. The first event not yet due ends the walk, so
        // the list has to be in order of time.
        const std::size_t pass = layer.fired / state.events.size();
        const StateMachine::ClipEvent& event = state.events[layer.fired % state.events.size()];
        if ((pass > 0 && !state.loop) || static_cast<double>(pass) + event.at > layer.current.passes) return;
        // The first moment of the next pass is not played by a state that is left as this one ends.
        if (event.at == 0 && pass > 0 && static_cast<double>(pass) == layer.current.passes) return;
        // Counted before it is sent, so a handler that fails does not get the same event again.
        ++layer.fired;
        Guarded([&] { animator.GetNode()->Send(event.call); }, event.call);
    }
}

void MachineRun::TellBehaviours(Layer& layer, Hook hook) {
    const BoundState& state = layer.states[layer.current.state];
    for (const auto& behaviour : state.behaviours) {
        const StateProgress progress{static_cast<float>(layer.current.passes), state.length};
        Guarded([&] { (*behaviour.*hook)(animator, progress); }, "a state behaviour");
    }
}

}  // namespace Engine
