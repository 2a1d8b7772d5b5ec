/*
 * Ties tasks and delayed calls to a component's life and hands changes of state to the `World`.
 * Routines and delayed calls sit in separate lists, so stopping one kind leaves the other running.
 */
#include "engine/scene/Component.h"

#include "engine/core/Shared.h"
#include "engine/scene/Registration.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

Routine Keep(std::vector<Routine>& routines, const Task<>& task) {
    // Finished routines are dropped only here, as the next one is added.
    std::erase_if(routines, [](const Routine& routine) { return !routine.IsRunning(); });
    return routines.emplace_back(task);
}

void StopEach(std::vector<Routine>& routines) {
    if (routines.empty()) return;
    // The list is emptied before anything is stopped, so a routine added by code that runs
    // meanwhile neither disturbs this loop nor is stopped by it.
    for (const Routine& routine : std::exchange(routines, {})) routine.Stop();
}

Task<> RunLater(float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool value) {
    if (std::exchange(state.enabled, value) != value) Shared<World>().Refresh(*this);
}

void Component::RemoveFromNode() {
    Shared<World>().RequestDestruction(this);
}

const std::string& Component::TypeName() const {
    return componentType->shortName;
}

const std::string& Component::FullTypeName() const {
    return componentType->fullName;
}

bool Component::CallHandler(std::string_view name, const Argument& argument) {
    // Starts as true so that a handler that throws, and so skips the assignment, is not reported
    // as missing.
    bool found = true;
    Guarded([&] { found = Type().fields().CallHandler(Type().record(this), name, argument); }, name);
    return found;
}

Routine Component::StartRoutine(const Task<>& task) {
    const Routine routine = Keep(state.routines, task);
    // `ending` is tested first, so the node is not touched then. A disabled component on an active
    // node may still start routines.
    if (state.ending || !ownNode->IsActiveInScene()) routine.Stop();
    return routine;
}

void Component::StopRoutines() {
    StopEach(state.routines);
}

Routine Component::CallLater(float seconds, std::function<void()> action) {
    // Once the component is ending, the action is dropped and an empty routine returned.
    return state.ending ? Routine() : Keep(state.calls, RunLater(seconds, std::move(action)));
}

void Component::CancelCalls() {
    StopEach(state.calls);
}

void NamedHandler::Call(const Argument& argument) const {
    if (const auto component = target.As<Component>()) component->CallHandler(name, argument);
}

}  // namespace Engine
