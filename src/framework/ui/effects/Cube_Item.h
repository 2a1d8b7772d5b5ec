/// Spins an item on the spot, from a random angle so that neighbours do not turn in step.
#pragma once

#include "engine/scene/Component.h"

class Cube_Item : public Engine::Component {
public:
    static void Describe(Engine::Fields<Cube_Item>& fields);

    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Vector3 rotationAxis = Engine::kUp;
    /// Degrees a second.
    float rotationSpeed = 50;
};
