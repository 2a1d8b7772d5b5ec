/// An altar, which the hero lights with a key.
#pragma once

#include "engine/scene/Component.h"

namespace Orbisvale::Map {

class AltarControl : public Engine::Component {
public:
    bool IsActivated() const { return isActivated; }

private:
    bool isActivated = false;
};

}  // namespace Orbisvale::Map
