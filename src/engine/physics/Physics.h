/// Questions to the physics world. Each sees the enabled solid colliders where they stand right now, fills the
/// caller's buffer nearest first, leaving out what does not fit, and returns how many entries it wrote. None allocates.
#pragma once

#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// A collider that the cast overlaps at its start has distance 0, and a normal against the cast.
struct CastHit {
    Ref<Collider> collider;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

namespace Physics {

/// Every layer but number 2, "IgnoreQueries".
inline constexpr LayerMask kQueryLayers = ~LayerMask{1u << 2};

int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results, LayerMask layers = kQueryLayers);
/// Extents may be zero, for a plane, a line or a point.
int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<Ref<Collider>> results,
               LayerMask layers = kQueryLayers);

/// The direction may have any length. Without one, or without a distance, a cast finds what it overlaps at its start.
int CastSphere(const Ray& ray, float radius, float maxDistance, std::span<CastHit> results,
               LayerMask layers = kQueryLayers);
int CastRay(const Ray& ray, float maxDistance, std::span<CastHit> results, LayerMask layers = kQueryLayers);

}  // namespace Physics
}  // namespace Engine
