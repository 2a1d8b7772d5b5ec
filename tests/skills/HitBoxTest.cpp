/*
 * Checks how a strike finds whom it reaches, through hit boxes and through a direct physics query.
 * The fixture's tests spawn a box under the hero, initialise it with an owner, a range and a third
 * number, and compare its answer with the dummies around. The circle answers at once, while the
 * mesh needs a physics step and so returns an answer to await. The last test drives PhysicManager
 * in a bare engine.
 */
#include <gmock/gmock.h>

#include "skills/hits/MeshHitBox.h"
#include "skills/hits/PhysicManager.h"
#include "support/game/TrainingGround.h"

using namespace Engine;
using namespace Orbisvale;
using namespace testing;

namespace {

using Engine::Ref;

class HitBoxes : public Test {
protected:
    Ref<Common::BaseHitBox> Make(std::string_view address) {
        return game.Spawn(address, game.Hero().GetNode())->GetComponent<Common::BaseHitBox>();
    }

    TrainingGround game{
        {.engine = {
             .assets = {
                 {"templates/Circle.json",
                  R"({"active": false, "ModelRenderer": {}, "CircleMesh": {}, "CircleMeshHitBox": {"circleMesh": "."}})"},
                 {"templates/Mesh.json",
                  R"({"active": false, "SphereCollider": {"radius": 5, "isTrigger": true}, "MeshHitBox": {}})"}}}}};
};

// Distances of 2, 3 and 4 fit the range of 5, and 7 does not. The order is checked too, so a limit
// of 2 must drop the third.
TEST_F(HitBoxes, ACircleReportsThoseInRangeUpToItsLimitButNotItsOwner) {
    const Dummy &first = game.AddDummy(2, 0), &second = game.AddDummy(0, 3), &third = game.AddDummy(-4, 0);
    game.AddDummy(0, -7);
    const auto circle = Make("Circle");
    circle->Initialize(&game.Hero(), 5, 1000);
    EXPECT_THAT(circle->GetHitCharacters().Get(), ElementsAre(first.body, second.body, third.body));
    circle->Initialize(&game.Hero(), 5, 2);
    EXPECT_THAT(circle->GetHitCharacters().Get(), ElementsAre(first.body, second.body));
}

// The collider starts with a radius of 5, so the dummy 7 away is found only if the box has grown
// to 7.5.
TEST_F(HitBoxes, AMeshGrowsWithTheRangeAndAnswersAfterAStepWithThoseInside) {
    const Dummy &stayer = game.AddDummy(7, 0), &leaver = game.AddDummy(0, 3);
    game.AddDummy(0, -9);
    const auto mesh = Make("Mesh");
    mesh->Initialize(&game.Hero(), 7.5f, 1);
    mesh->Show();
    const auto answer = mesh->GetHitCharacters();
    EXPECT_FALSE(answer.IsDone());
    EXPECT_THAT(game.Await(answer), UnorderedElementsAre(stayer.body, leaver.body));

    leaver.Place(game.Hero().Position() + kForward * 10.0f);
    mesh->Show();
    EXPECT_THAT(game.Await(mesh->GetHitCharacters()), ElementsAre(stayer.body)) << "showing it twice loses nobody";
    EXPECT_THAT(game.Await(mesh.As<Common::MeshHitBox>()->GetHitObjects()),
                AllOf(Contains(stayer->GetNode()), Not(Contains(leaver->GetNode()))));

    // Hiding must forget those inside, or the stayer would be reported again after it has moved 10
    // away.
    mesh->Hide();
    stayer.Place(game.Hero().Position() + kRight * 10.0f);
    game.Steps(1);
    mesh->Show();
    EXPECT_THAT(game.Await(mesh->GetHitCharacters()), IsEmpty());
}

TEST(PhysicManager, ReportsSixteenSolidCollidersAtMostAndNothingStale) {
    EngineHarness engine;
    const auto add = [](Vector3 position) {
        const auto node = Node::Create("Ball");
        node->SetPosition(position);
        return node->AddComponent<SphereCollider>();
    };
    // Twenty balls overlap at the origin, but the buffer of 16 caps the count. The trigger and the
    // ball on layer 2 count for nothing, and that empty second query must also clear the first
    // one's results.
    for (int count = 0; count < 20; ++count) add(kZero);
    add(kUp * 10.0f)->SetTrigger(true);
    add(kUp * 10.0f)->GetNode()->SetLayer(2);

    Common::PhysicManager physics(16);
    EXPECT_EQ(physics.OverlapSphere(kZero, 1), 16);
    EXPECT_EQ(physics.OverlapSphere(kUp * 10.0f, 1), 0);
    EXPECT_THAT(physics.ColliderResults(), IsEmpty());
}

}  // namespace
