/// Spins its node about one of its own axes.
#pragma once

#include "engine/scene/Component.h"

class SelfRotate : public Engine::Component {
public:
    static void Describe(Engine::Fields<SelfRotate>& fields);

    void OnUpdate() override;

    /// Degrees a second.
    float selfRotateSpeed = 800;
    Engine::Vector3 selfRotateAxis = Engine::kUp;
};
