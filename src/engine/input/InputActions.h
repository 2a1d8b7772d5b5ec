/// The action maps of assets/config/Input.json, one of which is current and reports while this component is active.
///
///     input->Find("Player", "Move")->anyPhase.Add(this, &Battle::OnMove);   // void OnMove(const ActionEvent&)
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/scene/Component.h"

namespace Engine {

class InputActions final : public Component {
public:
    static void Describe(Fields<InputActions>& fields);

    const std::string& CurrentMap() const { return map; }
    /// Cancels the held actions of the old map. The new one reads what is held at once and reports such values in the
    /// next frame, but does not fire a button that is already down.
    void SwitchMap(std::string_view name);

    /// In the current map; null when it has no such action.
    std::shared_ptr<InputAction> Find(std::string_view action) { return Find(map, action); }
    std::shared_ptr<InputAction> Find(std::string_view mapName, std::string_view action);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Input;

    struct Map {
        std::string name;
        std::vector<std::shared_ptr<InputAction>> actions;
    };

    const Map* FindMap(std::string_view name);
    bool UpdateActions(const Input& input);
    /// True when a step of the current map that a handler hears is held through this key, and was repeated.
    bool RepeatActions(EKey key);
    /// Whether an action of the current map that has handlers is bound to the key.
    bool Claims(EKey key);
    void Enter(std::string_view name);
    void Leave(std::string_view name);

    std::string map = "UI";
    std::vector<Map> maps;
};

}  // namespace Engine
