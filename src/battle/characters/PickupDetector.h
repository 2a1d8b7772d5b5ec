/// The trigger box around the hero that collects whatever pickup enters it.
#pragma once

#include "engine/physics/ContactListener.h"

namespace Orbisvale {
class PlayerControl;
}

namespace Orbisvale::Character {

class PickupDetector : public Engine::Component, public Engine::ContactListener {
public:
    static void Describe(Engine::Fields<PickupDetector>& fields);

    /// The box's width at this moment is what a range multiplies.
    void Initialize(PlayerControl* inputOwner);
    void UpdateDetectionRange(float inputRange);

    void OnContactEnter(Engine::Collider& other) override;

private:
    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Ref<PlayerControl> owner;
    float colliderBaseSize = 0;
};

}  // namespace Orbisvale::Character
