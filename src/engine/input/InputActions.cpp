/*
 * Keeps the action maps of one component and runs only the current one. The maps are built from
 * the shared bindings on the first lookup, and every way to an action goes through that lookup.
 * While enabled, the component is listed with `Input`, a friend that can reach the private update,
 * repeat and claim methods; each of these tells whether a handler is interested. Entering and
 * leaving a map bracket the time in which its actions report.
 */
#include "engine/input/InputActions.h"

#include <algorithm>

#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(InputActions);

void InputActions::Describe(Fields<InputActions>& fields) {
    fields.Add("map", &InputActions::map);
}

void InputActions::SwitchMap(std::string_view name) {
    if (name == map) return;
    if (!FindMap(name)) return Log::Error("There is no action map \"{}\"", name);
    // `map` already holds the new name while the old actions are left, so a handler that asks for
    // the current map then gets the new one.
    Leave(std::exchange(map, std::string(name)));
    // When not at work, only the name is noted; `OnEnabled` enters that map later.
    if (IsAtWork()) Enter(map);
}

std::shared_ptr<InputAction> InputActions::Find(std::string_view mapName, std::string_view action) {
    const Map* found = FindMap(mapName);
    if (!found) return nullptr;
    const auto match = std::find_if(found->actions.begin(), found->actions.end(),
                                    [&](const auto& candidate) { return candidate->name == action; });
    return match == found->actions.end() ? nullptr : *match;
}

void InputActions::OnEnabled() {
    Shared<Input>().listeners.emplace_back(this);
    Enter(map);
}

void InputActions::OnDisabled() {
    std::erase(Shared<Input>().listeners, this);
    Leave(map);
}

// Once there are maps they are never rebuilt, so the returned pointers stay valid while handlers
// switch maps. Each action keeps a reference to its bindings inside the shared `InputBindings`,
// which must outlive it.
const InputActions::Map* InputActions::FindMap(std::string_view name) {
    if (maps.empty()) {
        for (const auto& [mapName, actions] : Shared<InputBindings>().maps) {
            Map& made = maps.emplace_back(Map{mapName});
            for (const auto& [actionName, bindings] : actions) {
                made.actions.push_back(std::make_shared<InputAction>(actionName, bindings));
            }
        }
    }
    const auto found = std::find_if(maps.begin(), maps.end(), [&](const Map& each) { return each.name == name; });
    return found == maps.end() ? nullptr : &*found;
}

bool InputActions::UpdateActions(const Input& input) {
    bool claimed = false;
    if (const Map* current = FindMap(map)) {
        // `|=` does not short-circuit, so the remaining actions are updated even after one has
        // claimed the input.
        for (const auto& action : current->actions) claimed |= action->Update(input);
    }
    return claimed;
}

bool InputActions::RepeatActions(EKey key) {
    bool claimed = false;
    if (const Map* current = FindMap(map)) {
        for (const auto& action : current->actions) claimed |= action->Repeat(key);
    }
    return claimed;
}

bool InputActions::Claims(EKey key) {
    const Map* current = FindMap(map);
    return current && std::ranges::any_of(current->actions, [&](const auto& action) {
               return action->IsHeard() && action->bindings.Uses(key);
           });
}

void InputActions::Enter(std::string_view name) {
    if (const Map* entered = FindMap(name)) {
        for (const auto& action : entered->actions) action->Enter(Shared<Input>());
    }
}

void InputActions::Leave(std::string_view name) {
    if (const Map* left = FindMap(name)) {
        for (const auto& action : left->actions) action->Leave();
    }
}

}  // namespace Engine
