/*
 * Exercises a character grid, walkable areas, damage numbers, floating paths and small decorations
 * on a bare engine, with no battle running. Templates written inline go in through WithProbe and
 * come out of Spawn("Probe"), so a test holds its whole stage in its own text. The harness is
 * built before any node, and time moves only when a test advances it. Expected values follow from
 * the sizes and speeds in those templates, so a changed number there changes the expectations
 * below it.
 */
#include <gmock/gmock.h>

#include "battle/characters/BaseCharacter.h"
#include "battle/controller/BattleIndicator.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/enemies/SpatialGrid.h"
#include "battle/mode/NavigationUtils.h"
#include "battle/mode/PathMotion.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/render/WorldText.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using namespace Orbisvale;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The path has to match the name "Probe" that the tests spawn.
HarnessOptions WithProbe(std::string json) {
    return {.assets = {{"templates/Probe.json", std::move(json)}}};
}

Ref<BaseCharacter> CharacterAt(Vector3 position) {
    const auto node = Node::Create("Character");
    node->SetPosition(position);
    return node->AddComponent<EnemyControl>();
}

// With cells of 10, x = 9.99 falls in cell 0, 10 in cell 1 and -0.01 in cell -1, so cells are
// found by rounding down and not towards zero. The height of 50 plays no part.
TEST(SpatialGrid, AnswersInWholeCellsByXThenZThenArrival) {
    EngineHarness harness;
    SpatialGrid grid(10);
    const auto edge = CharacterAt({9.99f, 0, 0});
    const auto next = CharacterAt({10, 0, 0});
    const auto behind = CharacterAt({-0.01f, 50, 0});
    const auto mate = CharacterAt({1, 0, 1});
    const auto corner = CharacterAt({29, 0, -20});
    for (const auto& character : {edge, next, behind, mate, corner, CharacterAt({0, 0, 30}), CharacterAt({30, 0, 0})}) {
        grid.AddCharacter(*character);
    }

    // A range of 0 still covers the whole cell of the centre, which is why edge is found 9.99
    // away. A range of 20 covers cells -2 to 2 on both axes: corner in cell (2, -2) is in, though
    // it is about 35 away, while the two unnamed characters in cell 3 are out.
    EXPECT_THAT(grid.GetNearbyCharacter(kZero, 0), ElementsAre(edge, mate));
    EXPECT_THAT(grid.GetNearbyCharacter(kZero, 20), ElementsAre(behind, edge, mate, next, corner));
}

TEST(SpatialGrid, LeavesNoGhostOfACharacterThatWasThrown) {
    EngineHarness harness;
    SpatialGrid grid(10);
    const auto thrown = CharacterAt(kZero);
    grid.AddCharacter(*thrown);

    // The node moves first and the grid learns of it only through the update, which must clear the
    // old cell as well as fill the new one.
    thrown->GetNode()->SetPosition({45, 0, 0});
    grid.UpdateCharacterPosition(*thrown);
    EXPECT_THAT(grid.GetNearbyCharacter(kZero, 10), IsEmpty());
    EXPECT_THAT(grid.GetNearbyCharacter({45, 0, 0}, 0), ElementsAre(thrown));

    // This time the grid is not told of the move, so removal has to work from the cell it last
    // stored and not from the position. The update after it must not bring the character back in.
    thrown->GetNode()->SetPosition({-45, 0, 0});
    grid.RemoveCharacter(*thrown);
    grid.UpdateCharacterPosition(*thrown);
    // A range this large does not fit in an integer cell index, yet the query has to end and give
    // an empty answer.
    EXPECT_THAT(grid.GetNearbyCharacter(kZero, 1e30f), IsEmpty());
}

// Two floors with their tops at y = 0 span x from -9 to -3 and from 3 to 9, which leaves a gap of
// 6 that nothing walks across.
TEST(NavigationUtils, JudgesByTheAreaThatTheHeroStartedIn) {
    EngineHarness harness(WithProbe(R"({"NavigationGrid": {"width": 60, "depth": 20}, "children": {
        "West": {"position": [-6, -1, 0], "BoxCollider": {"size": [6, 2, 6]}},
        "East": {"position": [6, -1, 0], "BoxCollider": {"size": [6, 2, 6]}}}})"));
    const Vector3 west{-6, 1, 0};
    const Vector3 east{6, 1, 0};
    EXPECT_FALSE(NavigationUtils::CanReachPlayer(west)) << "without a grid";

    EngineHarness::Spawn("Probe")->GetComponent<NavigationGrid>()->Scan();
    NavigationUtils::Initialize(west);
    NavigationUtils::Initialize(kZero);  // In the gap, which changes nothing.
    EXPECT_TRUE(NavigationUtils::CanReachPlayer(west));
    EXPECT_FALSE(NavigationUtils::CanReachPlayer(east));
    EXPECT_FALSE(NavigationUtils::CanReach(west, east));
    // Two points in the east reach each other, although the hero can reach neither.
    EXPECT_TRUE(NavigationUtils::CanReach(east, east + kRight));
    EXPECT_THAT(NavigationUtils::GetNodeCanReachPlayer(), testing::SizeIs(testing::Gt(50)));

    Vector3 found = kZero;
    // The west floor starts 1 away from this point. Raised by 3, the same point is √10 ≈ 3.16
    // away, just out of range.
    EXPECT_TRUE(NavigationUtils::GetNearestNode({-2, 0, 0}, found, 3));
    EXPECT_LE(found.x, -3);
    EXPECT_FALSE(NavigationUtils::GetNearestNode({-2, 3, 0}, found, 3)) << "height counts";
    // East has nodes right below, but only those in the area of the hero count.
    EXPECT_FALSE(NavigationUtils::GetNearestNode(east, found, 3));

    EXPECT_TRUE(NavigationUtils::RandomPositionCanReachPlayer(west, 2, found));
    EXPECT_NEAR(found.y, 0, 0.01f);
    // On failure the output is still written: it falls back to the given position, brought down to
    // the ground.
    EXPECT_FALSE(NavigationUtils::RandomPositionCanReachPlayer(east, 2, found));
    EXPECT_LT(glm::distance(found, Flat(east)), 0.5f);
}

TEST(BattleIndicator, CentresItsTextAndGoesBackToItsPool) {
    EngineHarness harness;
    const auto node = EngineHarness::Spawn("Battle/Indicator");
    const auto indicator = node->GetComponent<BattleIndicator>();
    const auto cells = node->FindComponentsBelow<WorldText>();
    // Shows an empty cell as a dot, so that the padding on both sides can be compared too.
    const auto row = [&] {
        std::string text;
        for (const auto& cell : cells) text += cell->GetText().empty() ? "." : cell->GetText();
        return text;
    };

    // The row has nine cells. The largest float is held to 2147483647 and loses its first digit,
    // fractions are cut off, and an odd spare cell goes to the right: 1234 leaves five, two before
    // and three after.
    const std::pair<float, std::string_view> cases[] = {{std::numeric_limits<float>::max(), "147483647"},
                                                        {123, "...123..."},
                                                        {1234, "..1234..."},
                                                        {12.9f, "...12...."},
                                                        {0.4f, "....0...."}};
    for (const auto& [damage, text] : cases) {
        indicator->InitializeDamageIndicator(damage, false);
        EXPECT_EQ(row(), text);
    }
    const auto damageLook = cells[0]->SharedMaterial();
    indicator->InitializeEvadeIndicator();
    EXPECT_EQ(row(), "..Evade..");
    EXPECT_NE(cells[0]->SharedMaterial(), damageLook);

    // The indicator switches itself off and clears its cells, so the next use does not start with
    // old text.
    harness.Advance(1);
    EXPECT_FALSE(node->IsSwitchedOn());
    EXPECT_EQ(row(), ".........");
}

TEST(Floating, WalksItsPathInEachWayOfLooping) {
    struct Case {
        std::string_view fields;
        std::vector<float> stops;
        int ends;
    };
    // The stops are x after each of five frames. An end is counted on reaching the last point, and
    // for PingPong also on coming back to the first. With the teleport, the arrival at 2 and the
    // jump to 0 share a frame, so 2 is never seen.
    const Case cases[] = {
        {R"("loopType": "PingPong")", {1, 2, 1, 0, 1}, 2},
        {R"("loopType": "Loop")", {1, 2, 0, 1, 2}, 2},
        {R"("loopType": "Loop", "teleportOnStartNewLoop": true)", {1, 0, 1, 0, 1}, 2},
        {R"("loopType": "None")", {1, 2, 2, 2, 2}, 1},
    };
    for (const auto& [fields, expected, expectedEnds] : cases) {
        EngineHarness harness(WithProbe(fmt::format(
            R"({{"Floating": {{"floatingPath": [0, 1, 2], "speed": 15, "isRandomStart": false, {}}}}})", fields)));
        const auto node = EngineHarness::Spawn("Probe");
        int ends = 0;
        node->GetComponent<Common::Floating>()->OnEndLoop.Add([&] { ++ends; });

        std::vector<float> stops;
        for (int frame = 0; frame < 5; ++frame) {
            harness.Frame(0.1f);  // A segment and a half, of which the half is dropped.
            stops.push_back(node->LocalPosition().x);
        }
        EXPECT_EQ(stops, expected) << fields;
        EXPECT_EQ(ends, expectedEnds) << fields;
    }
}

// The top of the floor is at y = 0, so Low hangs 1 above it and turns to face down, while High at
// 3 is too far up and keeps its direction.
TEST(Decorations, TurnAsEachPromises) {
    EngineHarness harness(WithProbe(R"({"children": {
        "Floor": {"tag": "Floor", "position": [0, -1, 0], "BoxCollider": {"size": [9, 2, 9]}},
        "Low": {"position": [0, 1, 0], "RotatePerpendicularToFloor": {}},
        "High": {"position": [0, 3, 0], "RotatePerpendicularToFloor": {}},
        "Spinner": {"Rotating": {"rotatingPath": [[0, 350, 0], [0, 30, 0]], "speed": 5, "isRandomStart": false}},
        "Parent": {"children": {"Steady": {"rotation": [0, 90, 0], "StayWorldRotation": {}}}}}})"));
    const auto root = EngineHarness::Spawn("Probe");
    root->Find("Parent")->Rotate({0, 45, 0});
    harness.Frame(0.1f);

    EXPECT_NEAR(root->Find("Low")->Forward().y, -1, 1e-4f);
    EXPECT_EQ(root->Find("High")->Forward(), kForward);
    // Half a segment passes in 0.1 s at speed 5. From 350 to 30 the short way is 40 degrees, so
    // half of it ends at 370, which is 10; plain interpolation would give 190.
    EXPECT_NEAR(root->Find("Spinner")->EulerAngles().y, 10, 0.01f) << "the short way round";
    EXPECT_NEAR(root->Find("Parent/Steady")->EulerAngles().y, 90, 0.01f);
}

}  // namespace
