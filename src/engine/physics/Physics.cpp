/*
 * Answers overlap and cast queries in two stages: the world offers the solids around the query's
 * bounds, then each is tested exactly. Those that pass go into one shared list, which is sorted by
 * distance and copied to the caller's buffer as far as it fits. Each query clears that list at its
 * start, so nothing may hold on to its entries.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Shared.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

/// What an endless cast is cut to.
constexpr float kLongestCast = 1e4f;

/// The findings of the query under way, kept for their capacity.
struct Findings {
    struct Entry {
        const Body* body;
        float distance;
        Gap gap;
    };

    /// The nearest entries, in order.
    std::span<const Entry> Nearest(std::size_t limit) {
        // The id settles ties, so that bodies at equal distances come out in a steady order.
        std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.distance, entry.body->id); });
        return std::span(entries).first(std::min(limit, entries.size()));
    }

    static Findings& Begin() {
        Findings& findings = Shared<Findings>();
        findings.entries.clear();
        return findings;
    }

    std::vector<Entry> entries;
};

int Overlap(const ConvexShape& shape, std::span<Ref<Collider>> results, LayerMask layers) {
    if (!shape.IsUsable()) return 0;

    Findings& findings = Findings::Begin();
    for (const Body* body : Shared<PhysicsWorld>().SolidsIn(shape.Bounds(), layers)) {
        if (!Touch(shape, body->shape)) continue;
        // Ranks by the squared distance from the query's centre to the body's bounds, not to its
        // exact surface. Bounds that begin 3 units away along x give 9, and a centre within them
        // gives 0.
        const Vector3 closest = glm::clamp(shape.center, body->bounds.min, body->bounds.max);
        findings.entries.push_back({body, SqrLength(closest - shape.center), {}});
    }

    int count = 0;
    for (const auto& entry : findings.Nearest(results.size())) results[count++] = &entry.body->collider;
    return count;
}

}  // namespace

int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results, LayerMask layers) {
    return Overlap(ConvexShape::Sphere(center, radius), results, layers);
}

int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<Ref<Collider>> results,
               LayerMask layers) {
    return Overlap(ConvexShape::Box(center, halfExtents, rotation), results, layers);
}

int CastSphere(const Ray& ray, float radius, float maxDistance, std::span<CastHit> results, LayerMask layers) {
    const ConvexShape sphere = ConvexShape::Sphere(ray.origin, radius);
    const Vector3 direction = Normalized(ray.direction);
    // A negative distance becomes 0 and an infinite one the longest cast. NaN passes through the
    // clamp, but makes the travel fail the test below.
    const float length = std::clamp(maxDistance, 0.0f, kLongestCast);
    const Vector3 travel = direction * length;
    if (!sphere.IsUsable() || !IsWithinWorld(travel)) return 0;

    Findings& findings = Findings::Begin();
    for (const Body* body : Shared<PhysicsWorld>().SolidsIn(sphere.Bounds().Swept(travel), layers)) {
        // Overlap is tested first because `Sweep` lets a shape that starts inside leave without an
        // impact, and finds nothing when there is no travel.
        if (Touch(sphere, body->shape)) {
            findings.entries.push_back({body, 0, {0, -direction, body->collider.ClosestPoint(ray.origin)}});
        } else if (const auto impact = Sweep(sphere, travel, body->shape)) {
            // The fraction is of the clamped length: 0.25 of a 40 unit cast is a distance of 10.
            findings.entries.push_back({body, impact->fraction * length, impact->gap});
        }
    }

    int count = 0;
    for (const auto& [body, distance, gap] : findings.Nearest(results.size())) {
        results[count++] = {&body->collider, gap.point, gap.normal, distance};
    }
    return count;
}

int CastRay(const Ray& ray, float maxDistance, std::span<CastHit> results, LayerMask layers) {
    return CastSphere(ray, 0, maxDistance, results, layers);
}

}  // namespace Engine::Physics
