/*
 * Drives character controllers through small scenes and compares where they end with positions
 * worked out by hand. The fixture's harness is built before a scene is laid out with the
 * PhysicsScenes helpers. Walk adds a downward pull to each stride and checks the height after it,
 * so a hop, a sink or an unwanted climb fails at the step where it happens. The crowd case runs a
 * whole scene twice, each time in a harness of its own, and demands identical places.
 */
#include <gmock/gmock.h>

#include "ContactProbe.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/PhysicsScenes.h"

using namespace Engine;
using namespace PhysicsScenes;

namespace {

// Well below the 0.02 gap that the expected positions include, so a character touching its
// obstacle does not pass.
constexpr float kSlack = 0.003f;

Vector3 Where(const Ref<CharacterController>& character) {
    return character->GetNode()->Position();
}

// The extra unit downward keeps the character pressed to the ground while it strides. A failed
// ASSERT leaves only this helper; the calling test goes on.
void Walk(const Ref<CharacterController>& character, Vector3 stride, int steps) {
    for (int step = 0; step < steps; ++step) {
        character->Move(stride - kUp);
        ASSERT_NEAR(Where(character).y, kStandingHeight, kSlack) << "step " << step;
    }
}

class CharacterMove : public testing::Test {
protected:
    EngineHarness harness;
};

TEST_F(CharacterMove, WalksAtFullSpeedOverTheSeamOfTwoFloors) {
    // The floors meet at x = 90. From (80, 80), 200 strides of (0.1, 0.05) must end at (100, 90),
    // so losing even one stride at the seam shows.
    Box({40, -0.5f, 0}, {100, 1, 200});
    HullBox({140, -0.5f, 0}, {100, 1, 200});
    const auto character = Character(80, 80);
    Walk(character, {0.1f, 0, 0.05f}, 200);
    EXPECT_LT(glm::distance(Flat(Where(character)), {100, 0, 90}), 0.01f);
}

TEST_F(CharacterMove, SlidesAlongAWallWithoutLosingSpeedOrPassingThrough) {
    Floor();
    for (const bool asHull : {false, true}) {
        const Vector3 center{60, 1, 70}, size{60, 4, 0.2f};
        const Ref<Collider> wall =
            asHull ? Ref<Collider>(HullBox(center, size, 33)) : Ref<Collider>(Box(center, size, 33));
        // In the wall's own axes x runs along it and z through it, so the expected numbers do not
        // depend on how it is turned.
        const Node& frame = *wall->GetNode();
        const Vector3 start = frame.ToWorld({-10, 0, -1});
        const auto character = Character(start.x, start.z);

        Walk(character, frame.Right() * 0.1f + frame.Forward() * 0.1f, 150);
        // One stride of 8 would land far behind the thin wall if only its end were tested for
        // contact.
        Walk(character, frame.Forward() * 8.0f, 1);
        const Vector3 reached = frame.ToLocal(Where(character));
        // Along the wall, -10 + 150 * 0.1 = 5, the full distance. Across it, 0.1 of half
        // thickness, 0.5 of radius and 0.02 of gap make 0.62.
        EXPECT_NEAR(reached.x, 5, 0.02f) << asHull;
        EXPECT_NEAR(reached.z, -0.62f, kSlack) << asHull;
        wall->SetEnabled(false);
        character->SetEnabled(false);
    }
}

TEST_F(CharacterMove, RestsInACornerOfAnyAngleAndWalksOutAgain) {
    Floor();
    // The angle is also the x position, which keeps the three corners apart. They open by 30, 90
    // and 150 degrees.
    for (const float halfAngle : {15.0f, 45.0f, 75.0f}) {
        const Vector3 corner{halfAngle, 1, 0};
        Box(corner, {0.2f, 4, 20}, halfAngle);
        Box(corner, {0.2f, 4, 20}, -halfAngle);
        const auto character = Character(corner.x + 0.3f, -5);
        Walk(character, {0.01f, 0, 0.1f}, 200);

        const Vector3 wedged = Where(character);
        EXPECT_NEAR(wedged.x, corner.x, 0.01f) << halfAngle;
        for (int step = 0; step < 20; ++step) {
            // Still pushed into the corner, it must not bounce between the two walls.
            Walk(character, {0.01f, 0, 0.1f}, 1);
            ASSERT_LT(glm::distance(Where(character), wedged), 1e-4f) << halfAngle;
        }
        Walk(character, {0, 0, -0.1f}, 10);
        EXPECT_NEAR(Where(character).z, wedged.z - 1, kSlack) << halfAngle;
    }
}

TEST_F(CharacterMove, ClimbsARampButNeitherASteepSlopeNorABoulder) {
    Floor();
    Box({0, 0, 0}, {4, 0.2f, 20})->GetNode()->SetEulerAngles({-20, 0, 0});
    Box({10, 0, 0}, {4, 0.2f, 20})->GetNode()->SetEulerAngles({-60, 0, 0});
    Place<SphereCollider>("Boulder", {20, 0, 1})->SetRadius(1.5f);

    const auto climber = Character(0, -2);
    // Walk would fail here, since the height has to change.
    for (int step = 0; step < 70; ++step) climber->Move({0, -1, 0.1f});
    EXPECT_GT(Where(climber).y, 2.5f);
    // For these two, Walk's height check is the whole test: 7 units of walking must not lift them.
    Walk(Character(10, -2), {0, 0, 0.1f}, 70);
    Walk(Character(20, -2), {0, 0, 0.1f}, 70);
}

TEST_F(CharacterMove, PlacedInTheFloorItComesUpEvenOnASeamOrASheet) {
    Box({-10, -2, 0}, {20, 4, 20});
    Box({10, -2, 0}, {20, 4, 20});
    Box({50, 0, 0}, {20, 0, 20});
    // The starts are deep in one box, on the seam, half sunk, 0.1 from an edge where sideways
    // would be the shorter way out, and below a sheet without thickness. One step must lift each
    // straight up.
    for (const Vector3& start : {Vector3(5, 0, 0), {0, 0, 3}, {-5, 0.7f, 0}, {19.9f, 0, 0}, {50, -0.2f, 0}}) {
        const auto character = Place<CharacterController>("Sunk", start);
        Walk(character, kZero, 1);
        EXPECT_LT(glm::length(Flat(Where(character) - start)), 1e-3f) << start.x;
    }
}

TEST_F(CharacterMove, SpawnedInsideOthersOrAWallItWorksItsWayOut) {
    Floor();
    std::vector<Ref<CharacterController>> heap;
    // Six at the very same spot give no direction in which to part.
    for (int index = 0; index < 6; ++index) heap.push_back(Character(0, 0));
    for (int step = 0; step < 50; ++step) {
        for (const auto& character : heap) Walk(character, kZero, 1);
    }
    for (const auto& a : heap) {
        for (const auto& b : heap) EXPECT_TRUE(a == b || glm::distance(Where(a), Where(b)) > 0.99f);
    }

    Box({20, 2, 0}, {4, 4, 10});
    const auto walledIn = Character(21, 0);
    Walk(walledIn, kZero, 1);
    // The wall's near face is at x = 22; radius 0.5 and gap 0.02 come on top.
    EXPECT_NEAR(Where(walledIn).x, 22.52f, kSlack);
}

TEST_F(CharacterMove, ReportsEachHitOnceDuringTheMoveAndDoesNothingWhenDisabled) {
    Floor()->GetNode()->name = "Floor";
    Trigger({1, 1, 0}, 1);
    const auto enemy = ContactProbe::On(Character(2, 0), "Enemy");
    const auto character = Character(0, 0);
    const auto hero = ContactProbe::On(character, "Hero");
    // One move presses against the enemy and the floor together. The trigger on the way is neither
    // an obstacle nor a hit, and only the mover hears of hits.
    character->Move({3, -1, 0});
    EXPECT_THAT(hero->Take(), testing::ElementsAre("Enemy", "Floor"));
    EXPECT_THAT(enemy->Take(), testing::IsEmpty());

    // The NaN stride comes while the controller is still enabled, so the last check covers both
    // refusals: 2 - 1 - 0.02 = 0.98.
    character->Move({NAN, 0, 0});
    character->SetEnabled(false);
    character->Move({-3, 0, 0});
    EXPECT_NEAR(Where(character).x, 0.98f, kSlack);
}

/// The places of a crowd, some of it larger, after it has pressed toward a point between two walls.
std::vector<Vector3> PressIntoACorner() {
    EngineHarness harness;
    Floor();
    Box({9, 1, 0}, {1, 4, 40});
    Box({0, 1, 9}, {40, 4, 1});
    const auto crowd = Crowd(64);
    for (std::size_t index = 0; index < crowd.size(); index += 9) crowd[index]->GetNode()->SetLocalScale(Vector3(1.2f));
    for (int step = 0; step < 400; ++step) {
        for (const auto& character : crowd) StepToward(*character, {9, 0, 9});
    }

    std::vector<Vector3> places;
    for (const auto& character : crowd) {
        const float scale = character->GetNode()->LocalScale().x;
        EXPECT_NEAR(Where(character).y, scale + 0.02f, kSlack);
        places.push_back(Where(character));
    }
    // Ten more steps with the same push tell a settled crowd from one that still trembles.
    for (int step = 0; step < 10; ++step) {
        for (const auto& character : crowd) StepToward(*character, {9, 0, 9});
    }
    for (std::size_t index = 0; index < crowd.size(); ++index) {
        EXPECT_LT(glm::distance(Where(crowd[index]), places[index]), 0.01f) << "The crowd should have come to rest";
    }
    return places;
}

TEST(CharacterCrowd, PacksTightlyWithoutOverlapOrJitterAndTheSameWayEveryTime) {
    const std::vector<Vector3> places = PressIntoACorner();
    for (const Vector3& place : places) {
        EXPECT_LT(std::max(place.x, place.z), 8.0f);
        EXPECT_LT(glm::distance(place, {9, 1, 9}), 14.0f);
        // The one place nearer than 1, two radii, is the character itself.
        EXPECT_EQ(std::ranges::count_if(places, [&](Vector3 other) { return glm::distance(place, other) < 1; }), 1);
    }
    // Compared exactly, without tolerance, so the simulation may not depend on anything that
    // differs between two runs.
    EXPECT_EQ(places, PressIntoACorner());
}

}  // namespace
