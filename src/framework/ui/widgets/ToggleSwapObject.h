/// Shows one node while a toggle is on, and another while it is off.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Toggle;
}

class ToggleSwapObject : public Engine::Component {
public:
    static void Describe(Engine::Fields<ToggleSwapObject>& fields);

    void OnCreated() override;

private:
    void Swap(bool isOn);

    Engine::Ref<Engine::Node> objOn;
    Engine::Ref<Engine::Node> objOff;
    Engine::Ref<Engine::Toggle> toggle;
};
