/// The map boss's arena, which the lit altars open.
#pragma once

#include "engine/scene/Component.h"

namespace Orbisvale::Map {

class BossArenaControl : public Engine::Component {
public:
    /// With the number of lit altars.
    void ActivateBossArena(int activateLevel);
    void DeactivateBossArena();
};

}  // namespace Orbisvale::Map
