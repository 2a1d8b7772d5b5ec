#include "battle/characters/PickupDetector.h"

#include "battle/characters/PlayerControl.h"
#include "battle/enemies/BasePickup.h"
#include "engine/scene/Registration.h"

namespace Orbisvale::Character {
namespace {

/// So that height never puts a pickup out of reach.
constexpr float kExtraHeight = 10;

}  // namespace

ENGINE_COMPONENT(PickupDetector);

void PickupDetector::Describe(Engine::Fields<PickupDetector>& fields) {
    fields.Add("collider", &PickupDetector::collider);
}

void PickupDetector::Initialize(PlayerControl* inputOwner) {
    owner = inputOwner;
    colliderBaseSize = collider->Size().x;
}

void PickupDetector::UpdateDetectionRange(float inputRange) {
    // A talent may change the range before the hero is ready, which must not spoil the box's own size.
    if (!owner) return;
    const float side = colliderBaseSize * inputRange;
    collider->SetSize({side, side + kExtraHeight, side});
}

void PickupDetector::OnContactEnter(Engine::Collider& other) {
    if (!owner) return;
    if (const auto pickup = other.GetComponent<BasePickup>()) pickup->OnPickedUp(owner);
}

}  // namespace Orbisvale::Character
