/*
 * Sets up physics scenes by giving each collider, character or grid a node of its own through
 * `Place` and then shaping it. `Crowd` and `StrewnStage` draw from the shared `Random`, so the
 * number and order of the draws decide the layout for a given seed.
 */
#include "support/engine/PhysicsScenes.h"

#include <cmath>

#include "engine/core/Random.h"

using namespace Engine;

namespace PhysicsScenes {

Ref<BoxCollider> Box(Vector3 center, Vector3 size, float yaw) {
    const auto box = Place<BoxCollider>("Box", center);
    box->SetSize(size);
    box->GetNode()->SetEulerAngles({0, yaw, 0});
    return box;
}

Ref<ConvexCollider> HullBox(Vector3 center, Vector3 size, float yaw) {
    std::vector<Vector3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` pick the low or high end of each axis: corner 5 is binary
        // 101, which gives (0.5, -0.5, 0.5) times the size.
        corners.push_back(size * (Vector3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
    }
    const auto hull = Place<ConvexCollider>("Hull", center);
    hull->SetPoints(corners);
    hull->GetNode()->SetEulerAngles({0, yaw, 0});
    return hull;
}

Ref<SphereCollider> Trigger(Vector3 center, float radius) {
    const auto sphere = Place<SphereCollider>("Trigger", center);
    sphere->SetRadius(radius);
    sphere->SetTrigger(true);
    return sphere;
}

Ref<BoxCollider> Floor() {
    return Box({0, -0.5f, 0}, {200, 1, 225});
}

Ref<CharacterController> Character(float x, float z) {
    return Place<CharacterController>("Character", {x, kStandingHeight, z});
}

std::vector<Ref<CharacterController>> Crowd(int count) {
    // Rounded up so that the square holds everyone: 10 characters get 4 columns and 3 rows, the
    // last one partly filled.
    const int side = CeilToInt(std::sqrt(count));
    std::vector<Ref<CharacterController>> crowd;
    for (int index = 0; index < count; ++index) {
        const int column = index % side, row = index / side;
        crowd.push_back(
            Character((column - side / 2.0f) * 1.3f + Random::Range(0.0f, 0.2f), (row - side / 2.0f) * 1.3f));
    }
    return crowd;
}

void StepToward(CharacterController& character, Vector3 goal) {
    constexpr float kSpeed = 4;
    // The clamp keeps the last step from overshooting the goal; once there, only the push downward
    // is left.
    character.Move(ClampLength(Flat(goal - character.GetNode()->Position()), kSpeed * Time::kFixedDelta) - kUp);
}

Ref<NavigationGrid> StrewnStage(int obstacles) {
    Floor();
    for (int index = 0; index < obstacles; ++index) {
        // Braces evaluate from left to right, which fixes the order of the random draws.
        const Vector3 center{Random::Range(-98.0f, 98.0f), 1, Random::Range(-110.0f, 110.0f)};
        const Vector3 size{Random::Range(1.0f, 6.0f), 3, Random::Range(1.0f, 3.0f)};
        const float yaw = Random::Range(0.0f, 180.0f);
        if (index % 3 == 0) Box(center, size, yaw);
        if (index % 3 == 1) HullBox(center, size, yaw);
        if (index % 3 == 2) Place<CapsuleCollider>("Pillar", center)->SetRadius(size.z / 2);
    }
    return Place<NavigationGrid>("Grid", kZero);
}

}  // namespace PhysicsScenes
