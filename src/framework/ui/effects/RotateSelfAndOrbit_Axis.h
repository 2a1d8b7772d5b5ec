/// Spins its node while circling a target.
#pragma once

#include "engine/scene/Component.h"

class RotateSelfAndOrbit_Axis : public Engine::Component {
public:
    static void Describe(Engine::Fields<RotateSelfAndOrbit_Axis>& fields);

    void OnUpdate() override;

private:
    Engine::Ref<Engine::Node> target;
    // Both in degrees a second.
    float selfRotateSpeed = 800;
    float orbitSpeed = 313;
    Engine::Vector3 selfRotateAxis = Engine::kUp;
    Engine::Vector3 orbitAxis = Engine::kUp;
    float orbitRadius = 1.3f;
};
