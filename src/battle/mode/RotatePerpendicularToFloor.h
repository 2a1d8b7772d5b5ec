/// Keeps its node looking straight into the floor beneath it, while there is one within two units.
#pragma once

#include "engine/scene/Component.h"
#include "skills/hits/PhysicManager.h"

namespace Orbisvale::Common {

class RotatePerpendicularToFloor : public Engine::Component {
public:
    void OnFixedUpdate() override;

private:
    PhysicManager physicManager;
};

}  // namespace Orbisvale::Common
