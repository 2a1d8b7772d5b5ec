/*
 * Checks which contacts trigger colliders report, to whom and in what order. A test places
 * colliders with a ContactProbe on them, runs fixed steps through the fixture's Step, and compares
 * the probes' lines. Reports arrive during a step, so a change made between steps is heard of only
 * after the next one. Take empties a probe, which splits a test into phases.
 */
#include <gmock/gmock.h>

#include "ContactProbe.h"
#include "engine/physics/Physics.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/PhysicsScenes.h"

using namespace Engine;
using namespace PhysicsScenes;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Contacts : public testing::Test {
protected:
    // Makes a logged error fail a test even when its contacts were right.
    void TearDown() override { EXPECT_THAT(harness.Errors(), IsEmpty()); }
    /// A frame that is sure to hold a fixed step.
    void Step() { harness.Frame(Time::kFixedDelta * 1.001f); }

    EngineHarness harness;
};

TEST_F(Contacts, BothSidesHearOfEntryAndExitOnceAndInTheStep) {
    const auto zone = ContactProbe::On(Trigger(kUp, 2), "Zone");
    const auto walker = Character(0, 0);
    const auto hero = ContactProbe::On(walker, "Hero");
    // They overlap from the start, yet nothing is told before a step has run.
    EXPECT_THAT(zone->Take(), IsEmpty());

    // The walk covers 5 units, while zone and walker part after about 2 + 0.5, so the exit falls
    // well inside the loop.
    for (int step = 0; step < 50; ++step) {
        Step();
        walker->Move(kRight * 0.1f);
    }
    EXPECT_THAT(zone->Take(), ElementsAre("+Hero", "-Hero"));
    EXPECT_THAT(hero->Take(), ElementsAre("+Zone", "-Zone"));
}

TEST_F(Contacts, TriggersOfEveryShapeMeetEverythingButSolidsDoNotMeetEachOther) {
    const auto wall = ContactProbe::On(Box(kZero, kOne), "Wall");
    Box(kZero, kOne);
    const Ref<Collider> triggers[] = {Box(kZero, kOne), HullBox(kZero, kOne), Place<CapsuleCollider>("Capsule", kZero)};
    for (const auto& trigger : triggers) trigger->SetTrigger(true);
    const auto sphere = ContactProbe::On(Trigger(kZero, 1), "Sphere");
    Step();
    // The wall hears "+Box" once, from the trigger box: the other box is as solid as the wall. The
    // sphere, a trigger itself, hears both.
    EXPECT_THAT(wall->Take(), ElementsAre("+Box", "+Hull", "+Capsule", "+Sphere"));
    EXPECT_THAT(sphere->Take(), testing::UnorderedElementsAre("+Wall", "+Box", "+Box", "+Hull", "+Capsule"));
}

TEST_F(Contacts, ResizingAndEnablingCountAsEnteringAndSwitchingOffAsLeaving) {
    const auto box = Box(kZero, kOne);
    box->SetTrigger(true);
    const auto detector = ContactProbe::On(box, "Detector");
    const auto gem = Trigger({3, 0, 0}, 0.5f);
    const auto pickup = ContactProbe::On(gem, "Gem");
    Step();
    // The gem spans x from 2.5 to 3.5. The box reached only 0.5 before and now reaches 3.
    box->SetSize(Vector3(6));
    Step();
    gem->SetEnabled(false);
    // Switching off alone reports nothing yet; the exit waits for the next step.
    EXPECT_THAT(detector->Take(), ElementsAre("+Gem"));

    gem->SetEnabled(true);
    Step();
    // Off and on again between two steps still counts as leaving and entering. The gem's own list
    // lacks the exit, because the side that was switched off is not told.
    EXPECT_THAT(detector->Take(), ElementsAre("-Gem", "+Gem"));
    EXPECT_THAT(pickup->Take(), ElementsAre("+Detector", "+Detector"));
}

TEST_F(Contacts, ThePickupDetectorMeetsOnlyPickups) {
    const auto detector = ContactProbe::On(Trigger(kZero, 3), "Detector");
    detector->GetNode()->SetLayer(*FindLayer("PickupDetector"));
    const auto shot = ContactProbe::On(Trigger(kZero, 1), "Shot");
    ContactProbe::On(Trigger(kZero, 1), "Gem")->GetNode()->SetLayer(*FindLayer("Pickup"));
    Step();
    // All three overlap at the origin, so only their layers can keep the detector and the shot
    // apart.
    EXPECT_THAT(detector->Take(), ElementsAre("+Gem"));
    EXPECT_THAT(shot->Take(), ElementsAre("+Gem"));
}

TEST_F(Contacts, AFastShotMeetsWhatItGrazesInOrderButAPlacedOneDoesNot) {
    ContactProbe::On(Character(11.5f, 0.55f), "Far");
    ContactProbe::On(Character(10.3f, 0.55f), "Near");
    // With radii of 0.1 and 0.5 and 0.55 sideways, the shot touches each character over only about
    // 0.24 to either side of its x. A stride of 3 jumps from 9 to 12 over both, so the path
    // between must be searched. A stride of 15 counts as being placed anew and meets nothing.
    for (const float stride : {0.6f, 3.0f, 15.0f}) {
        const auto shot = ContactProbe::On(Trigger(kUp, 0.1f), "Shot");
        for (float x = 0; x < 16; x += stride) {
            shot->GetNode()->SetPosition({x, 1, 0});
            Step();
        }
        auto heard = shot->Take();
        EXPECT_EQ(heard.size(), stride < 4 ? 4u : 0u) << stride;
        // Only the entries have a fixed order here: Near first, though Far was created first.
        std::erase_if(heard, [](const std::string& line) { return line.starts_with('-'); });
        if (stride < 4) EXPECT_THAT(heard, ElementsAre("+Near", "+Far")) << stride;
        shot->GetNode()->Destroy();
    }
}

TEST_F(Contacts, AHandlerMaySwitchOffOrDestroyEitherSide) {
    const std::function<void(Node&)> endings[] = {
        [](Node& node) { node.SetActive(false); },
        [](Node& node) { node.GetComponent<Collider>()->SetEnabled(false); },
    };
    const auto first = ContactProbe::On(Character(0, 0), "First"), second = ContactProbe::On(Character(1, 0), "Second");
    for (const auto& end : endings) {
        const auto shot = ContactProbe::On(Trigger(kUp, 2), "Shot");
        shot->reaction = [&](Collider&) { end(*shot->GetNode()); };
        Step();
        Step();
        // The shot ends itself on meeting First, so Second must not hear of it in that step or
        // later.
        EXPECT_THAT(shot->Take(), ElementsAre("+First"));
        EXPECT_THAT(first->Take(), ElementsAre("+Shot", "-Shot"));
        EXPECT_THAT(second->Take(), IsEmpty());
    }

    const auto blast = ContactProbe::On(Trigger(kUp, 2), "Blast");
    blast->reaction = [&](Collider& other) {
        other.GetNode()->Destroy();
        blast->GetNode()->Destroy();
    };
    Step();
    Step();
    std::array<Ref<Collider>, 4> found;
    // Nothing is left only if the blast met Second as well: destroying it in its first report must
    // not cut off the second.
    EXPECT_EQ(Physics::OverlapSphere(kZero, 10, found), 0);
}

}  // namespace
