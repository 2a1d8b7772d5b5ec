/*
 * Pins down when components are called and when they are gone, through a component that writes
 * each of its callbacks to a shared journal. A test changes nodes, lets frames pass and then takes
 * the journal, which empties it, so every reading covers just the steps since the last. The rest
 * checks events, exceptions, fixed steps, scene loads, a clean start for each application, and the
 * arithmetic of reparenting.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeJournal() {
    return std::exchange(Shared<Journal>().lines, {});
}

class Witness : public Component {
public:
    void Note(const std::string& what) { Shared<Journal>().lines.push_back(GetNode()->name + " " + what); }
    void DestroySelf() { GetNode()->Destroy(); }

    std::function<void()> onUpdate;
    int fixedSteps = 0;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnFixedUpdate() override { ++fixedSteps; }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
};

// Registers the type so that a template can name it, as the scene "Next" does.
ENGINE_COMPONENT(Witness);

Ref<Witness> MakeWitness(std::string name, Node* parent = nullptr) {
    return Node::Create(std::move(name), parent)->AddComponent<Witness>();
}

}  // namespace

TEST(Lifetime, CallbacksWaitForTheFirstActivation) {
    EngineHarness harness;
    const auto parent = Node::Create("Parent");
    parent->SetActive(false);
    const auto witness = MakeWitness("A", parent);
    harness.Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre());

    parent->SetActive(true);
    // Activation creates and enables at once, but the start waits for the next frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("A created", "A enabled"));
    harness.Frame();
    parent->Destroy();
    // Asking twice must destroy once. The request is carried out during the next frame, so until
    // then the witness can still be used.
    parent->Destroy();
    EXPECT_TRUE(witness->GetNode()->IsDestroyRequested());
    const Ref<Component> sameWitness = witness;
    harness.Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("A started", "A disabled", "A destroyed"));
    EXPECT_FALSE(witness);
    // Both references are now false but keep their identity, so they still compare equal; using
    // one throws.
    EXPECT_TRUE(witness == sameWitness);
    EXPECT_THROW(witness->Note(""), MissingObject);
}

TEST(Lifetime, AHandlerMayDestroyItsOwnObjectAndIsSkippedAfterwards) {
    EngineHarness harness;
    const auto witness = MakeWitness("A");
    Event<> event;
    int calls = 0;
    event.Add(witness.Get(), &Witness::DestroySelf);
    // Still called in the first Raise, because the destruction asked for by the handler before it
    // waits for the frame. The handler it adds has no owner and is not called until the next
    // Raise: 1 first, then only 10 more, as the witness's own handlers are skipped.
    event.Add(witness.Get(), [&] { ++calls, event.Add([&] { calls += 10; }); });
    event.Raise();
    EXPECT_EQ(calls, 1);
    harness.Frame();
    event.Raise();
    EXPECT_EQ(calls, 11);
}

TEST(Lifetime, AnExceptionEndsOnlyItsOwnCallback) {
    EngineHarness harness;
    int updates = 0;
    MakeWitness("A")->onUpdate = [] { throw std::runtime_error("broken"); };
    MakeWitness("B")->onUpdate = [&] { ++updates; };
    harness.Frames(2);
    EXPECT_EQ(updates, 2);
    // A throws in both frames, so a failed update does not stop later ones, nor those of B.
    EXPECT_EQ(Log::ExceptionCount(), 2);
    EXPECT_TRUE(harness.Logged("broken (in Witness)"));
}

TEST(Lifetime, FixedStepsFollowTheScaleAndAreBounded) {
    EngineHarness harness;
    const auto witness = MakeWitness("A");
    const auto stepsIn = [&](float scale, int frames, float seconds) {
        Time::SetScale(scale);
        for (int frame = 0; frame < frames; ++frame) harness.Frame(seconds);
        // Resets the counter as it reads it, so each call reports its own steps.
        return std::exchange(witness->fixedSteps, 0);
    };
    // One second makes 50 steps of 0.02 s, and twice the scale makes twice as many.
    EXPECT_EQ(stepsIn(1, 60, 1.0f / 60), 50);
    EXPECT_EQ(stepsIn(2, 60, 1.0f / 60), 100);
    EXPECT_EQ(stepsIn(0, 60, 1.0f / 60), 0);
    // An hour in one frame would be 180000 steps; the bound keeps a long stall from causing a
    // longer one.
    EXPECT_LT(stepsIn(1, 1, 3600), 20);
}

TEST(Lifetime, ASceneLoadKeepsItsOrderAndSparesPersistentNodes) {
    EngineHarness harness({.assets = {{"scenes/Next.json", R"({"children": {"New": {"Witness": {}}}})"}}});
    const auto old = MakeWitness("Old");
    const auto kept = MakeWitness("Kept");
    kept->GetNode()->MakePersistent();
    Scenes::ActiveSceneChanged().Add([=] { kept->Note("saw the change"); });
    Scenes::SceneLoaded().Add([=] { kept->Note("saw the load"); });

    const auto load = Scenes::Load("Next");
    // Set before a frame passes, this holds the load at 0.9 with the old scene still in place. The
    // journal is then emptied, so that it records the switch alone.
    load->allowActivation = false;
    harness.Frames(5);
    EXPECT_EQ(load->progress, 0.9f);
    TakeJournal();
    load->allowActivation = true;
    harness.Await(load->Finished());
    // The old scene is gone before the new one is created, and both events come before the first
    // start. Kept has no entries of its own besides what it notes from the events.
    EXPECT_THAT(TakeJournal(), ElementsAre("Old disabled", "Old destroyed", "New created", "New enabled",
                                           "Kept saw the change", "Kept saw the load", "New started"));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST(Lifetime, NothingCarriesOverToTheNextApplication) {
    const auto run = [] {
        EngineHarness harness;
        const auto witness = MakeWitness("A");
        // Read before the changes below, so a second run sees the same values only if ids, random
        // numbers, time and journal begin anew.
        const std::tuple seen(witness.Id(), Random::Value(), Time::Scale(), Time::Now(),
                              Shared<Journal>().lines.size());
        Time::SetScale(0.5f);
        // Still pending when the harness goes; it must be dropped with it and not fire in a later
        // run.
        witness->CallLater(100, [] { FAIL(); });
        harness.Frames(3);
        return seen;
    };
    EXPECT_EQ(run(), run());
    EXPECT_GT(std::get<0>(run()), 1'000'000);
}

TEST(Transform, ReparentingKeepsWhatIsAskedAndSurvivesAZeroScale) {
    EngineHarness harness;
    const auto parent = Node::Create("Parent");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(kOne * 2.0f);
    const auto child = Node::Create("Child");
    child->SetPosition({0, 0, 1});

    child->SetParent(parent, EKeep::Local);
    // The local position (0, 0, 1) is kept, doubled by the scale and turned by 90 degrees from Z
    // to X: 10 + 2 = 12.
    EXPECT_LT(glm::distance(child->Position(), {12, 0, 0}), 1e-4f);
    // Without EKeep::Local the place in the world is kept, so position and scale move into the
    // local values.
    child->SetParent(nullptr);
    EXPECT_LT(glm::distance(child->LocalPosition(), {12, 0, 0}), 1e-4f);
    EXPECT_EQ(child->LocalScale(), kOne * 2.0f);

    parent->SetLocalScale(kZero);
    // Keeping the world place under a scale of zero would mean dividing by zero; the results must
    // stay finite.
    child->SetParent(parent);
    EXPECT_TRUE(IsFinite(child->Position()) && IsFinite(child->LocalScale()));
}
