/*
 * Compares the physics queries with slow but simple calculations over random scenes, then pins
 * down special cases by hand. Strew places 40 colliders and keeps a Solid for each, whose distance
 * functions serve as the independent answer. The random tests ask the engine and the Solids the
 * same question and skip answers too close to call. They also count what was found, so that
 * agreement on empty results cannot pass. The buffers hold 40 entries, enough for every collider
 * strewn.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/PhysicsScenes.h"

using namespace Engine;
using namespace PhysicsScenes;

namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
/// Nearer to touching than this, either answer is right.
constexpr float kDoubt = 0.01f;

Vector3 RandomVector(float low, float high) {
    return {Random::Range(low, high), Random::Range(low, high), Random::Range(low, high)};
}

/// A box with rounded edges, which can stand for every collider, worked out without the engine's geometry.
struct Solid {
    // Turns the point into the box's axes, clamps it there and turns it back. A point inside comes
    // back unchanged. With half zero the core is a point, as for a sphere; with only y set it is a
    // line, as for a capsule.
    Vector3 ClosestInCore(Vector3 point) const {
        return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -half, half);
    }
    // Negative within the rounded rim, but never below -radius: anywhere inside a sharp box the
    // distance is 0.
    float DistanceTo(Vector3 point) const { return glm::distance(point, ClosestInCore(point)) - radius; }
    // Projects a point back and forth between the two cores. As both are convex, it closes in on
    // the nearest pair, or on a shared point if they overlap. Nearly parallel faces make this
    // slow, hence the many rounds. The other box's radius is not counted.
    float DistanceTo(const Solid& box) const {
        Vector3 point = center;
        for (int round = 0; round < 2000; ++round) point = box.ClosestInCore(ClosestInCore(point));
        return DistanceTo(point);
    }

    Vector3 center;
    Quaternion rotation;
    Vector3 half;
    float radius = 0;
    Ref<Collider> collider = nullptr;
};

class PhysicsQuery : public testing::Test {
protected:
    void Strew() {
        for (int index = 0; index < 40; ++index) {
            const Vector3 center = RandomVector(-8, 8), size = RandomVector(0.5f, 3);
            const float scale = Random::Range(0.5f, 1.5f);
            // This fits the box and the hull, whose size is scaled and halved; spheres and
            // capsules replace half below.
            Solid solid{center, Euler(RandomVector(0, 360)), size * scale / 2.0f};
            if (index % 4 == 0) solid.collider = Box(center, size);
            if (index % 4 == 1) solid.collider = HullBox(center, size);
            if (index % 4 >= 2) {
                solid.collider = index % 4 == 2 ? Ref<Collider>(Place<SphereCollider>("Sphere", center))
                                                : Ref<Collider>(Place<CapsuleCollider>("Capsule", center));
                solid.radius = scale / 2;
                // The capsule's line reaches one radius up and down and its cap another: at scale
                // 1.5, radius 0.75 and a total half height of 1.5.
                solid.half = index % 4 == 2 ? kZero : kUp * solid.radius;
            }
            solid.collider->GetNode()->SetRotation(solid.rotation);
            solid.collider->GetNode()->SetLocalScale(Vector3(scale));
            solids.push_back(solid);
        }
    }

    bool Found(const Solid& solid, int count) const {
        // Looks only at the first count entries, as later ones may be left from an earlier query.
        // Demanding exactly one also catches a collider reported twice.
        return std::count(found.begin(), found.begin() + count, solid.collider) == 1;
    }

    EngineHarness harness;
    std::vector<Solid> solids;
    std::array<Ref<Collider>, 40> found;
    std::array<CastHit, 40> hits;
};

TEST_F(PhysicsQuery, SphereOverlapsAndClosestPointsAgreeWithBruteForce) {
    Strew();
    int touched = 0;
    for (int round = 0; round < 200; ++round) {
        const Vector3 center = RandomVector(-8, 8);
        const float radius = Random::Range(0.0f, 4.0f);
        const int count = Physics::OverlapSphere(center, radius, found);
        touched += count;
        for (const Solid& solid : solids) {
            const float distance = solid.DistanceTo(center);
            if (std::abs(distance - radius) > kDoubt) ASSERT_EQ(Found(solid, count), distance < radius);
            const Vector3 closest = solid.collider->ClosestPoint(center);
            // For a center inside the solid, the closest point must be the center itself.
            ASSERT_NEAR(glm::distance(closest, center), std::max(distance, 0.0f), 1e-3);
            ASSERT_LT(solid.DistanceTo(closest), 1e-3);
        }
    }
    EXPECT_GT(touched, 100);
}

TEST_F(PhysicsQuery, BoxOverlapsAgreeWithBruteForceDownToALine) {
    Strew();
    int touched = 0;
    for (int round = 0; round < 60; ++round) {
        const Solid box{RandomVector(-7, 7), Euler(RandomVector(0, 360)), round % 2 ? RandomVector(0, 3) : kUp * 5.0f};
        const int count = Physics::OverlapBox(box.center, box.half, box.rotation, found);
        touched += count;
        for (const Solid& solid : solids) {
            // Spares the 2000 rounds where the bounding spheres are clearly apart. The extra 1
            // covers the largest radius, 0.75, and the doubt.
            const bool far =
                glm::distance(box.center, solid.center) > glm::length(box.half) + glm::length(solid.half) + 1;
            const float distance = far ? 1 : solid.DistanceTo(box);
            // Against a sharp box, overlap shows as a distance near 0, not below it, and the
            // projection approaches it from above. So only values under 1e-5 count as sure
            // contact.
            if (distance > kDoubt || distance < 1e-5f) ASSERT_EQ(Found(solid, count), distance < kDoubt) << distance;
        }
    }
    EXPECT_GT(touched, 20);
}

TEST_F(PhysicsQuery, CastsAgreeWithMarchingAndComeNearestFirst) {
    Strew();
    int struck = 0;
    for (int round = 0; round < 300; ++round) {
        const Ray ray{RandomVector(-8, 8), Normalized(RandomVector(-1, 1))};
        const float radius = round % 2 ? Random::Range(0.1f, 1.5f) : 0, length = Random::Range(1.0f, 20.0f);
        const auto reported = std::span(hits).first(Physics::CastSphere(ray, radius, length, hits));
        ASSERT_TRUE(std::ranges::is_sorted(reported, {}, &CastHit::distance));

        for (const Solid& solid : solids) {
            const auto roomAt = [&](float along) { return solid.DistanceTo(ray.At(along)) - radius; };
            // Free room at a point can be walked in any direction without touching the solid, so
            // such steps skip nothing. The least step of kDoubt gets past a near miss, at the
            // price of overshooting by that much.
            float along = 0;
            while (along <= length && roomAt(along) > 0) along += std::max(roomAt(along), kDoubt);

            const auto hit = std::ranges::find(reported, solid.collider, &CastHit::collider);
            if (hit == reported.end()) {
                // Without a reported hit, the march must have come through to the end, give or
                // take the last step.
                ASSERT_GT(along, length - kDoubt);
                continue;
            }
            ++struck;
            ASSERT_LE(hit->distance, along + kDoubt);
            ASSERT_LT(roomAt(hit->distance), kDoubt);
            ASSERT_LT(solid.DistanceTo(hit->point), kDoubt);
            // One unit along the normal must be one unit farther from the solid, which checks
            // length and direction at once. A cast that starts in contact has no such normal to
            // check.
            if (hit->distance > 0) ASSERT_NEAR(solid.DistanceTo(hit->point + hit->normal), 1, kDoubt);
        }
    }
    EXPECT_GT(struck, 100);
}

TEST_F(PhysicsQuery, SeesOnlyEnabledSolidsOnItsLayersWhereTheyStandNow) {
    Trigger(kZero, 1);
    Box(kZero, kOne)->SetEnabled(false);
    Box(kZero, kOne)->GetNode()->SetLayer(*FindLayer("IgnoreQueries"));
    const auto character = Character(30, 0);
    const auto carrier = Node::Create("Carrier");
    character->GetNode()->SetParent(carrier);
    EXPECT_EQ(Physics::OverlapSphere(kZero, 1, found), 0);

    // Moves the character through its parent and asks again without a frame between, so the query
    // may not use stale positions.
    carrier->SetPosition({-30, 0, 0});
    ASSERT_EQ(Physics::OverlapSphere(kZero, 1, found), 1);
    EXPECT_EQ(found[0], character);
    // The full mask adds the box on the ignored layer. The trigger and the disabled box stay out.
    EXPECT_EQ(Physics::OverlapSphere(kZero, 1, found, LayerMask::All()), 2);
}

TEST_F(PhysicsQuery, ASmallBufferGetsTheNearest) {
    std::vector<Ref<CharacterController>> row;
    // Created from x = 40 down to 2, so a buffer filled in order of creation would hold the
    // farthest ones.
    for (int index = 0; index < 20; ++index) row.push_back(Character(40 - index * 2.0f, 0));

    ASSERT_EQ(Physics::OverlapSphere(kUp, 100, std::span(found).first(2)), 2);
    EXPECT_EQ(found[0], row[19]);
    EXPECT_EQ(found[1], row[18]);
    ASSERT_EQ(Physics::CastRay({kUp, kRight * 7.0f}, INFINITY, std::span(hits).first(2)), 2);
    EXPECT_EQ(hits[1].collider, row[18]);
    // The second character stands at x = 4 with radius 0.5. The answer is 3.5 and not 0.5, so
    // distances do not scale with the direction's length of 7.
    EXPECT_NEAR(hits[1].distance, 3.5f, 0.002f);
}

TEST_F(PhysicsQuery, SurvivesNonsense) {
    const auto box = Box(kZero, kOne);
    EXPECT_EQ(Physics::OverlapSphere({kNan, 0, 0}, 1, found), 0);
    EXPECT_EQ(Physics::OverlapSphere(kZero, kNan, found), 0);
    EXPECT_EQ(Physics::OverlapBox(kZero, kOne, {kNan, 0, 0, 0}, found), 0);
    EXPECT_EQ(Physics::CastRay({kZero, kUp}, kNan, hits), 0);
    // Without a direction the cast still reports what the sphere touches at its start.
    EXPECT_EQ(Physics::CastSphere({kZero, kZero}, 1, 5, hits), 1);
    EXPECT_EQ(Physics::CastSphere({kUp * 3.0f, -kUp}, 1, 0, hits), 0);

    // A hull without points must neither be found nor disturb the queries that follow.
    Place<ConvexCollider>("No points", kZero);
    for (const Vector3& scale : {kZero, -kOne, Vector3(1, 0, -1)}) {
        box->GetNode()->SetLocalScale(scale);
        // A box scaled flat, to nothing or inside out is still found.
        EXPECT_EQ(Physics::OverlapSphere(kZero, 0.1f, found), 1);
    }
    box->SetSize({kNan, 1, 1});
    EXPECT_EQ(Physics::OverlapSphere(kZero, 5, found), 0);
    box->SetSize(kOne);
    // The NaN size took the box out of the results; a valid one must bring it back.
    EXPECT_EQ(Physics::OverlapSphere(kZero, 5, found), 1);
}

}  // namespace
