/// Holds its node at the world rotation with which it was created, however its parents turn.
#pragma once

#include "engine/scene/Component.h"

namespace Orbisvale {

class StayWorldRotation : public Engine::Component {
public:
    void OnCreated() override { v3InitialRotation = GetNode()->EulerAngles(); }
    void OnUpdate() override { GetNode()->SetEulerAngles(v3InitialRotation); }

private:
    Engine::Vector3 v3InitialRotation{0};
};

}  // namespace Orbisvale
