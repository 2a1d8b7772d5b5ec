/*
 * Brings the physics world up to date, lets `CapsuleMove` work out the travel, moves the node by
 * it, and only then reports the hits.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Shared.h"
#include "engine/physics/CapsuleMove.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(CharacterController);

// Ignores the node's rotation, so the capsule stays upright however the node is turned.
ConvexShape CharacterController::WorldShape() const {
    return TurnedShape(Quaternion(1, 0, 0, 0));
}

void CharacterController::Move(Vector3 displacement) {
    Body& own = OwnBody();
    if (!own.inWorld) return;
    if (!IsWithinWorld(displacement)) return Log::Error("{} cannot move that far", GetNode()->Path());

    PhysicsWorld& world = Shared<PhysicsWorld>();
    // Has to come before `CapsuleMove` is built, which copies the body's shape as it stands at
    // that moment.
    world.Refresh();
    if (!own.IsPlaced()) return;

    CapsuleMove move(world, own);
    const Vector3 travel = move.Run(displacement);
    if (travel != kZero) GetNode()->SetPosition(GetNode()->Position() + travel);

    for (const CapsuleMove::Hit& hit : move.Hits()) {
        own.TellListeners([&](ContactListener& listener) {
            listener.OnControllerHit({&hit.body->collider, hit.gap.point, hit.gap.normal});
        });
    }
}

}  // namespace Engine
