/// Physics queries into buffers that are allocated once. Every owner has its own, and reads the results of one query
/// before making the next. Triggers are never reported.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/Physics.h"

namespace Orbisvale::Common {

class PhysicManager {
public:
    explicit PhysicManager(int resultPoolLength = 16)
        : colliderResults(static_cast<std::size_t>(resultPoolLength)),
          raycastResults(static_cast<std::size_t>(resultPoolLength)) {}

    // Each yields the number of results, which come nearest first; what does not fit is left out.

    int OverlapSphere(Engine::Vector3 position, float radius) {
        return resultCount = Engine::Physics::OverlapSphere(position, radius, colliderResults);
    }
    int OverlapBox(Engine::Vector3 center, Engine::Vector3 halfExtents, Engine::Quaternion orientation) {
        return resultCount = Engine::Physics::OverlapBox(center, halfExtents, orientation, colliderResults);
    }
    int RaycastAll(const Engine::Ray& ray, float maxDistance) {
        return resultCount = Engine::Physics::CastRay(ray, maxDistance, raycastResults);
    }
    int RaycastAll(Engine::Vector3 origin, Engine::Vector3 direction, float maxDistance) {
        return RaycastAll({origin, direction}, maxDistance);
    }
    int SphereCastAll(Engine::Vector3 origin, float radius, Engine::Vector3 direction, float maxDistance) {
        return resultCount = Engine::Physics::CastSphere({origin, direction}, radius, maxDistance, raycastResults);
    }

    int ResultCount() const { return resultCount; }
    /// Of the latest query, if that was an overlap.
    std::span<const Engine::Ref<Engine::Collider>> ColliderResults() const {
        return std::span(colliderResults).first(static_cast<std::size_t>(resultCount));
    }
    /// Of the latest query, if that was a cast.
    std::span<const Engine::CastHit> RaycastResults() const {
        return std::span(raycastResults).first(static_cast<std::size_t>(resultCount));
    }

private:
    std::vector<Engine::Ref<Engine::Collider>> colliderResults;
    std::vector<Engine::CastHit> raycastResults;
    int resultCount = 0;
};

}  // namespace Orbisvale::Common
