/*
 * Every fixed update casts a ray down from the node and turns it to face against the normal of the
 * first hit tagged as floor.
 */
#include "battle/mode/RotatePerpendicularToFloor.h"

#include "engine/scene/Registration.h"
#include "skills/hits/Tags.h"

ENGINE_COMPONENT(Orbisvale::Common::RotatePerpendicularToFloor);

using namespace Engine;

namespace Orbisvale::Common {

void RotatePerpendicularToFloor::OnFixedUpdate() {
    constexpr float kReach = 2;
    physicManager.RaycastAll(GetNode()->Position(), -kUp, kReach);
    for (const CastHit& hit : physicManager.RaycastResults()) {
        // Without a floor among the hits, the last rotation stays.
        if (hit.collider->GetNode()->tag == Tags::kFloor) return GetNode()->SetRotation(LookRotation(-hit.normal));
    }
}

}  // namespace Orbisvale::Common
