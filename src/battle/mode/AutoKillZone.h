/// A trigger under the map. A character that falls into it dies without drops; anything else is switched off.
#pragma once

#include "engine/physics/ContactListener.h"

namespace Orbisvale {

class AutoKillZone : public Engine::Component, public Engine::ContactListener {
public:
    void OnContactEnter(Engine::Collider& other) override;
};

}  // namespace Orbisvale
