/*
 * Plays small state machines frame by frame and checks which clip events fired, which state they
 * ended in and what the nodes and bones look like. Make serves a machine, spawns an actor that
 * uses it and leaves its animator ready; a test then sets parameters, lets frames pass with Run
 * and compares. Events and state callbacks write into one shared string, so their order shows in a
 * single text. Reading that string through Heard also empties it, so each check covers what
 * happened since the last one.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/animation/StateMachine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIGroup.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes one letter for each clip event it receives. Vanish writes none and switches its own node
// off in the middle of a clip.
class ClipEventProbe : public Component {
public:
    static void Describe(Fields<ClipEventProbe>& fields) {
        // These names are what "call" refers to in the machines.
        fields.Handler("Step", &ClipEventProbe::Step).Handler("Hit", &ClipEventProbe::Hit);
        fields.Handler("End", &ClipEventProbe::End).Handler("Vanish", &ClipEventProbe::Vanish);
    }

    void Step() { heard += 's'; }
    void Hit() { heard += 'h'; }
    void End() { heard += 'e'; }
    void Vanish() { GetNode()->SetActive(false); }

    std::string heard;
};
ENGINE_COMPONENT(ClipEventProbe);

// Brackets show where a state begins and ends, and the numbers between them how far it was at each
// update. It writes to the probe on the same node, so that component has to be there.
struct StateProbe : StateBehaviour {
    static void Describe(Fields<StateProbe>& fields) { fields.Add("mark", &StateProbe::mark); }

    void OnStateEntered(Animator& animator, const StateProgress&) override { Heard(animator) += "("; }
    void OnStateUpdated(Animator& animator, const StateProgress& progress) override {
        // The progress is a fraction of the state, so it is multiplied by the length to give
        // seconds: a third of a 0.3 second state is written as "0.1 ".
        Heard(animator) += fmt::format("{:.1f} ", progress.normalizedTime * progress.length);
    }
    // The mark comes from the machine's JSON, so seeing it proves that the behaviour's fields were
    // filled in.
    void OnStateExited(Animator& animator, const StateProgress&) override { Heard(animator) += mark + ")"; }
    static std::string& Heard(Animator& animator) { return animator.GetComponent<ClipEventProbe>()->heard; }

    std::string mark;
};
ENGINE_STATE_BEHAVIOUR(StateProbe);

// "at" is a fraction of the length, so Attack hits after 0.15 of its 0.3 seconds. Transitions are
// tried in the order written: Death comes before Attack, and Attack may interrupt itself, as it
// excepts nothing but Death.
constexpr const char* kFighter = R"({
    "parameters": {"move": false, "direction": 0, "MoveSpeed": 1.0, "attack": "trigger", "skill": "trigger", "death": "trigger"},
    "start": "Idle",
    "anyState": [{"to": "Death", "when": ["death"], "except": ["Death"]},
                 {"to": "Attack", "when": ["attack"], "except": ["Death"]}],
    "states": {
        "Idle": {"loop": true, "transitions": [{"to": "Move", "when": ["move"]}, {"to": "Skill", "when": ["skill"]}]},
        "Move": {"loop": true, "length": 0.2, "speedParameter": "MoveSpeed",
                 "events": [{"at": 0, "call": "Step"}, {"at": 1, "call": "End"}],
                 "transitions": [{"to": "Idle", "when": ["!move"]}, {"to": "Back", "when": ["direction > 1"]}]},
        "Back": {}, "Skill": {}, "Death": {},
        "Attack": {"length": 0.3, "events": [{"at": 0.5, "call": "Hit"}, {"at": 1, "call": "End"}],
                   "transitions": [{"to": "Idle", "after": 1}]}
    }})";

class Animators : public testing::Test {
protected:
    /// An animator on a node with the children "Row" and "Model". The machine may extend "Fighter".
    void Make(const std::string& machine) {
        harness.reset();
        // The actor names "Tested", so whatever machine is passed in is the one it plays.
        // "Fighter" is served beside it for machines that extend it.
        harness.emplace(HarnessOptions{
            .assets = {{"animators/Fighter.json", kFighter},
                       {"animators/Tested.json", machine},
                       {"templates/Actor.json", R"({"Animator": {"machine": "Tested"}, "ClipEventProbe": {},
                "children": {"Row": {"position": [5, 0, 0], "WorldSprite": {}}, "Model": {"ModelRenderer": {}}}})"}}});
        node = EngineHarness::Spawn("Actor");
        animator = node->GetComponent<Animator>();
    }

    void Run(float seconds, float frame = 0.05f) {
        // Rounded to a whole number of frames, so that a quotient just under 5 does not lose the
        // fifth frame.
        for (int count = RoundToInt(seconds / frame); count > 0; --count) harness->Frame(frame);
    }
    std::string Heard() { return std::exchange(node->GetComponent<ClipEventProbe>()->heard, {}); }

    std::optional<EngineHarness> harness;
    Ref<Node> node;
    Ref<Animator> animator;
};

TEST_F(Animators, EventsFireOnceAPassWhateverTheFrameLength) {
    for (const float frame : {0.001f, 0.02f, 0.05f, 0.125f, 0.25f, 0.5f}) {
        Make(kFighter);
        // A long frame is cut short in real time; the scale gives the animator all of it.
        Time::SetScale(10);
        animator->SetTrigger("attack");
        animator->SetBool("move", true);
        Run(0.1f, frame / 10);
        // One second passes in the animator. Attack hits at 0.15 and ends at 0.3, and Idle gives
        // way to Move at once. Move then starts at 0.3 and wraps at 0.5, 0.7 and 0.9, each time
        // with an end and a new step. Time left over in a frame has to carry into the next state
        // for the long frames to give the same text.
        EXPECT_EQ(Heard(),
                  "he"
                  "se"
                  "se"
                  "se"
                  "s")
            << frame;
    }
}

TEST_F(Animators, SpeedFollowsItsParameterAndTheTimeScale) {
    Make(kFighter);
    animator->SetBool("move", true);
    animator->SetFloat("MoveSpeed", 2);
    Run(0.25f);
    // At double speed a pass of Move takes 0.1 seconds: a step at the start, then an end and a
    // step at 0.1 and again at 0.2.
    EXPECT_EQ(Heard(), "seses");

    // Zero, a negative speed and one that is no number all hold the clip still.
    for (const float halt : {0.0f, -1.0f, NAN}) {
        animator->SetFloat("MoveSpeed", halt);
        Run(0.5f);
    }
    animator->SetFloat("MoveSpeed", 1);
    animator->SetTrigger("attack");
    // With time stopped not even a waiting trigger is acted on, so the state stays Move.
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(animator->CurrentState(), "Move");
}

TEST_F(Animators, TriggersWaitUntilSpentOrResetAndACutClipFiresNoMore) {
    Make(kFighter);
    animator->SetTrigger("attack");
    animator->SetTrigger("skill");
    Run(0.2f);
    // Cuts the first attack at 0.2, after its hit and before its end, and starts a second one.
    animator->SetTrigger("attack");
    Run(0.25f);
    EXPECT_EQ(animator->CurrentState(), "Attack");
    Run(0.1f);
    // Two hits but one end, since the first attack was cut. The skill trigger waited all this
    // time, because Attack has no transition for it, and is spent as soon as Idle is reached.
    EXPECT_EQ(Heard(), "hhe");
    EXPECT_EQ(animator->CurrentState(), "Skill");

    animator->SetTrigger("death");
    // A trigger that is taken back must not fire, so the next frames play Attack.
    animator->ResetTrigger("death");
    animator->SetTrigger("attack");
    Run(0.1f);
    // Attack is cut at 0.1, before its hit at 0.15. Death is listed first and wins, and the second
    // attack trigger cannot lead out of it.
    animator->SetTrigger("death");
    animator->SetTrigger("attack");
    Run(1);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(animator->CurrentState(), "Death");
}

TEST_F(Animators, SwitchingOffStartsOverAndWhatIsSetMeanwhileHolds) {
    Make(kFighter);
    animator->SetFloat("MoveSpeed", 3);
    animator->SetTrigger("death");
    Run(0.1f);
    node->SetActive(false);
    // Set while the node is off, so these have to outlast the start over. One frame then goes from
    // Idle through Move to Back.
    animator->SetBool("move", true);
    animator->SetInteger("direction", 2);
    // A parameter that does not exist and a trigger set as a bool are both ignored without an
    // error; otherwise the state would be Attack.
    animator->SetBool("unknown", true);
    animator->SetBool("attack", true);
    node->SetActive(true);
    Run(0.05f);
    EXPECT_EQ(animator->CurrentState(), "Back");
    // Set to 3 before the switch-off, so it is back at the machine's own value.
    EXPECT_EQ(animator->GetFloat("MoveSpeed"), 1);
    EXPECT_THAT(harness->Errors(), IsEmpty());
}

TEST_F(Animators, AnEventThatSwitchesTheNodeOffEndsTheClipThere) {
    // A frame of 0.05 seconds spans five passes of this clip, yet one hit is heard: Vanish stops
    // the rest of the frame, including the End listed after it at the same moment.
    Make(R"({"start": "Pop", "states": {"Pop": {"loop": true, "length": 0.01,
        "events": [{"at": 0.2, "call": "Hit"}, {"at": 0.5, "call": "Vanish"}, {"at": 0.5, "call": "End"}]}}})");
    for (int use = 0; use < 2; ++use) {
        node->SetActive(true);
        Run(0.2f);
        EXPECT_EQ(Heard(), "h");
    }
}

TEST_F(Animators, BehavioursHearOfTheirStateInAMachineThatExtendsAnother) {
    // Attack gets a speed and a behaviour on top of what Fighter gives it; its length, events and
    // way back to Idle remain.
    Make(R"({"extends": "Fighter", "states": {"Attack": {"speed": 2, "behaviours": {"StateProbe": {"mark": "!"}}}}})");
    animator->SetTrigger("attack");
    Run(0.05f);
    animator->RestartState();
    Run(0.24f, 0.06f);
    // At double speed the first frame reaches 0.1, and the restart closes and opens the state.
    // Frames of 0.06 then reach 0.12 and 0.24, and the third is held at the length of 0.3. The
    // update is heard before the events of its frame.
    EXPECT_EQ(Heard(), "(0.1 !)(0.1 0.2 h0.3 e!)");
}

TEST_F(Animators, TracksKeyNodesAndFadeBackWhenTheirStateEnds) {
    Make(R"({"start": "Pop", "states": {"Rest": {}, "Pop": {
        "tracks": [{"node": "Row", "property": "position", "ease": "InQuad", "keys": [[0, [0, 0, 0]], [1, [0, 4, 0]]]},
                   {"node": "Row", "property": "alpha", "keys": [[0.25, 1], [0.75, 0]]},
                   {"node": "Model", "property": "active", "keys": [[0, false], [0.6, true]]},
                   {"property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 540, 0]]]}],
        "transitions": [{"to": "Rest", "after": 1, "fade": 0.5}]}}})");
    const Ref<Node> row = node->Find("Row");
    Run(0.5f);
    // Halfway, InQuad gives 0.5 × 0.5 = 0.25 of the 4 units.
    EXPECT_NEAR(row->LocalPosition().y, 1, 1e-3);
    EXPECT_NEAR(row->GetComponent<Renderer>()->Alpha(), 0.5f, 1e-3);
    // Angles are blended as plain numbers, so half of 540 is 270; taking the shorter way round
    // would give another angle.
    EXPECT_NEAR(node->EulerAngles().y, 270, 0.1);
    // The active state jumps at its key and is not blended, so it is still off before 0.6.
    EXPECT_FALSE(node->Find("Model")->IsSwitchedOn());

    Run(0.75f);
    // The state ended at 1 and the fade lasts 0.5, so at 1.25 the row is halfway from (0, 4, 0) to
    // its own place at (5, 0, 0).
    EXPECT_LT(glm::distance(row->LocalPosition(), {2.5f, 2, 0}), 1e-3);
    EXPECT_TRUE(node->Find("Model")->IsSwitchedOn());
    Run(0.5f);
    // Once the fade is over the position is exactly the template's, with nothing left of the
    // track.
    EXPECT_EQ(row->LocalPosition(), Vector3(5, 0, 0));
}

TEST_F(Animators, TracksKeyTheValuesOfAnInterface) {
    Make(R"({"start": "Open", "states": {"Open": {"tracks": [
        {"node": "Cover", "property": "anchoredPosition", "keys": [[0, [0, 0]], [1, [100, -40]]]},
        {"node": "Cover", "property": "size", "keys": [[0, [10, 10]], [1, [30, 50]]]},
        {"node": "Cover", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"node": "Cover", "property": "fill", "keys": [[0, 0], [1, 0.5]]},
        {"node": "Cover", "property": "color", "keys": [[0, "black"], [1, "#FF0000"]]}]}}})");
    // The template has no such node, so it is added before the first frame runs.
    const Ref<Node> cover = Node::Create("Cover", node);
    const auto rect = cover->AddComponent<Rect>();
    const auto group = cover->AddComponent<UIGroup>();
    const auto image = cover->AddComponent<Image>();
    // 0.0625 is a power of two, so eight frames add up to exactly 0.5 and the values below can be
    // compared without a tolerance.
    Run(0.5f, 0.0625f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(50, -20));
    EXPECT_EQ(rect->Size(), Vector2(20, 30));
    EXPECT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0, 0, 1}));
}

/// Hips, an arm on them and a hand on that. Each clip slides all three along x, from `from` to `to`.
std::shared_ptr<Model> Puppet() {
    auto model = std::make_shared<Model>();
    // The number is the parent's place in the list, -1 for none.
    model->bones = {{"Hips", -1, {}}, {"Arm", 0, {}}, {"Hand", 1, {}}};
    // Slide moves 4 units a second for 2 seconds. Stand and Cast hold one value, so any other
    // number in a pose comes from blending.
    for (const auto& [name, from, to] : {std::tuple("Slide", 0, 8), {"Stand", 20, 20}, {"Cast", 100, 100}}) {
        model->clips.push_back({name, 2, {}});
        for (int bone = 0; bone < 3; ++bone) {
            model->clips.back().channels.push_back(
                {.bone = bone, .times = {0, 2}, .values = {{from, 0, 0, 0}, {to, 0, 0, 0}}});
        }
    }
    return model;
}

TEST_F(Animators, PosesBlendThroughFadesAndLayersAndATriggerReachesEveryLayer) {
    Make(R"({"parameters": {"skill": "trigger"}, "start": "Slide",
        "states": {"Slide": {"clip": "Slide", "loop": true, "transitions": [{"to": "Stand", "when": ["skill"], "fade": 1}]},
                   "Stand": {"clip": "Stand"}},
        "layers": {"Upper": {"bones": ["Arm"], "start": "None", "anyState": [{"to": "Cast", "when": ["skill"], "fade": 0}],
                             "states": {"None": {}, "Cast": {"clip": "Cast"}}}}})");
    const auto model = Puppet();
    node->FindComponentBelow<ModelRenderer>()->SetModel(model);
    const auto pose = [&] {
        std::vector<BonePose> bones(3);
        // Writes into the list it is given, which has to hold one entry for each bone of the
        // model.
        animator->WritePose(*model, bones);
        return std::vector{RoundToInt(bones[0].position.x), RoundToInt(bones[1].position.x),
                           RoundToInt(bones[2].position.x)};
    };

    animator->SetLayerWeight(1, 0.5f);
    Run(2.5f);
    // Slide has wrapped and is 0.5 seconds into its second pass, at 2. The upper layer has weight
    // but plays no clip, so it changes nothing.
    EXPECT_THAT(pose(), ElementsAre(2, 2, 2));
    animator->SetTrigger("skill");
    Run(0.5f);
    // The base is halfway through its fade from Slide, now at 4, to Stand at 20, so 12. Arm and
    // the hand below it then go halfway on to Cast: (12 + 100) / 2 = 56. The hips are outside the
    // layer.
    EXPECT_THAT(pose(), ElementsAre(12, 56, 56));
    animator->SetLayerWeight(1, 0);
    Run(1);
    EXPECT_THAT(pose(), ElementsAre(20, 20, 20));
}

TEST_F(Animators, AMissingClipOrNodeIsNamedAndTheEventsStillFire) {
    // No length is given and the clip is missing, so the state lasts one second and its event at
    // the end comes just within the run.
    Make(R"({"start": "A", "states": {"A": {"clip": "Jump", "events": [{"at": 1, "call": "End"}],
        "tracks": [{"node": "Tail", "property": "scale", "keys": [[0, 1]]}]}}})");
    Run(1.1f);
    EXPECT_THAT(harness->Errors(), ElementsAre(testing::HasSubstr("\"Jump\""), testing::HasSubstr("\"Tail\"")));
    EXPECT_EQ(Heard(), "e");
}

TEST_F(Animators, TransitionsInACircleDoNotHangTheFrame) {
    Make(R"({"start": "A", "states": {"A": {"transitions": [{"to": "B"}]}, "B": {"transitions": [{"to": "A"}]}}})");
    Run(0.1f);
    // Reaching this line is the real check. Where the circle was broken off does not matter, so
    // either state will do.
    EXPECT_THAT(animator->CurrentState(), testing::AnyOf("A", "B"));
}

TEST_F(Animators, AFaultyFileIsRefusedByName) {
    // Each member is put into a machine that is otherwise Fighter, so the error can come from
    // nothing else. The second text is the part of the faulty entry that the message must name.
    const std::pair<std::string, std::string> cases[] = {
        {R"("start": "Nowhere")", "Nowhere"},
        {R"("anyState": [{"to": "Gone"}])", "Gone"},
        {R"("anyState": [{"to": "Idle", "except": ["Lost"]}])", "Lost"},
        {R"("anyState": [{"to": "Idle", "when": ["!flying"]}])", "flying"},
        {R"("anyState": [{"to": "Idle", "when": ["direction == up"]}])", "== up"},
        {R"("states": {"Idle": {"speedParameter": "move"}})", "move"},
        {R"("states": {"Idle": {"events": [{"at": 14, "call": "Late"}]}})", "Late"},
        {R"("states": {"Idle": {"behaviours": {"Dance": {}}}})", "Dance"},
        {R"("states": {"Idle": {"tracks": [{"property": "scale", "keys": [[1, 1], [0, 2]]}]}})", "order"},
    };
    for (const auto& [member, named] : cases) {
        EXPECT_THAT([&] { Make(R"({"extends": "Fighter", )" + member + "}"); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(named)));
    }
    // Make serves the machine under the name "Tested", so here it extends itself.
    EXPECT_THAT([&] { Make(R"({"extends": "Tested"})"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("circle")));
}

}  // namespace
