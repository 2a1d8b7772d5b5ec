/// One move of a character's capsule, worked out by sweeping and sliding. It changes nothing in the world.
///
/// Surfaces are either ground, which carries the capsule, or walls, which count as upright whatever their lean. Other
/// characters are always walls, so that a crowd pressed into the floor has nobody climbing on anybody.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/physics/Body.h"

namespace Engine {

class PhysicsWorld;

class CapsuleMove {
public:
    struct Hit {
        const Body* body = nullptr;
        Gap gap;
    };

    CapsuleMove(PhysicsWorld& world, const Body& mover) : world(world), mover(mover), capsule(mover.shape) {}

    /// How far the capsule gets.
    Vector3 Run(const Vector3& displacement);
    std::span<const Hit> Hits() const { return std::span(hits).first(hitCount); }

private:
    enum class EBlockers { All, Scenery };

    void Gather(float reach, float rise, EBlockers blockers = EBlockers::All);
    bool LeaveOverlaps();
    std::optional<float> LiftOnto(const Body& body) const;
    Vector3 WayOut(const Body& body, const Gap& gap) const;
    void Walk(Vector3 travel, EBlockers blockers);
    void Drop(Vector3 travel);
    std::optional<Hit> Advance(Vector3& travel, EBlockers blockers);
    void Record(const Hit& hit);

    PhysicsWorld& world;
    const Body& mover;
    ConvexShape capsule;
    std::span<Body* const> obstacles;
    std::array<Hit, 8> hits;
    std::size_t hitCount = 0;
};

}  // namespace Engine
