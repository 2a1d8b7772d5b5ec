/// Spins its node at a steady pace.
#pragma once

#include "engine/scene/Component.h"

class RotateByTime : public Engine::Component {
public:
    static void Describe(Engine::Fields<RotateByTime>& fields);

    void OnUpdate() override;

private:
    Engine::Vector3 axis = Engine::kForward;
    /// Seconds for one turn.
    float rotateTime = 0.5f;
};
