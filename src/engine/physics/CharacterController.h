/// A character's solid, upright capsule. It goes where `Move` takes it, sliding along whatever is in the way; writing
/// the node's position places it without any test.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class CharacterController : public CapsuleCollider {
public:
    /// Moves the node at once: first out of anything that it overlaps, then along the ground, then up or down. Hits
    /// go to the node's `ContactListener`s. Does nothing while disabled.
    void Move(Vector3 displacement);

private:
    ConvexShape WorldShape() const override;
};

}  // namespace Engine
