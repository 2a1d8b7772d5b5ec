/// The line under the clock that says what to do next, with the altars that are lit and the keys that the hero holds.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Orbisvale::UI {

class ObjectiveUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<ObjectiveUI>& fields);

    void OnUpdate() override;

private:
    /// The caption for the battle as it stands. None in the boss's fight, whose bar takes this place.
    Engine::Ref<Engine::Node> CurrentCaption() const;
    void ShowProgress();

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::Node> findKey;
    Engine::Ref<Engine::Node> lightAltar;
    Engine::Ref<Engine::Node> enterArena;
    Engine::Ref<Engine::Node> survive;
    /// As many of these show as there are lit altars.
    std::vector<Engine::Ref<Engine::Node>> litMarks;
    /// Shown and hidden through its parent.
    Engine::Ref<Engine::Label> keyCount;
};

}  // namespace Orbisvale::UI
