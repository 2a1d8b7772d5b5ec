// The shipped models, animators and scenery, checked for what play depends on.
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Registration.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;

/// Writes down clip events: a for an attack's hit, s for a skill's, e for an end.
class ClipEventLog : public Component {
public:
    // Ties the names of the clip events to the log. The handlers take no arguments, so the letter
    // is a template parameter and one method serves all three.
    static void Describe(Fields<ClipEventLog>& fields) {
        fields.Handler("AnimationEvent_AttackHit", &ClipEventLog::Note<'a'>);
        fields.Handler("AnimationEvent_SkillHit", &ClipEventLog::Note<'s'>);
        fields.Handler("AnimationEvent_AnimationEnd", &ClipEventLog::Note<'e'>);
    }

    // In the order the events came, so a test can compare both their order and their number.
    std::string heard;

private:
    template <char kLetter>
    void Note() {
        heard += kLetter;
    }
};

// One case for Check. Every model listed must answer the same triggers with the same events and
// come to rest in the same state, by default back in Idle.
struct Performance {
    std::string machine;
    std::vector<std::string> models;
    /// Set a tenth of a second apart; an empty one only waits, for three seconds.
    std::vector<std::string> triggers;
    std::string events;
    std::string lastState = "Idle";
};

void Check(const Performance& performance, const std::string& model) {
    SCOPED_TRACE(model + " " + testing::PrintToString(performance.triggers));
    // The template is built around the model and the machine, and goes in as an asset so that
    // Spawn can find it by name.
    const std::string actor = R"({"ModelRenderer": {"model": ")" + model + R"("}, "Animator": {"machine": ")" +
                              performance.machine + R"("}, "ClipEventLog": {}, "children": {"Lane": {}}})";
    EngineHarness harness({.assets = {{"templates/Actor.json", actor}}});
    const Ref<Node> node = EngineHarness::Spawn("Actor");
    const Ref<Animator> animator = node->GetComponent<Animator>();
    for (const std::string& trigger : performance.triggers) {
        animator->SetTrigger(trigger);
        // An empty trigger is still set before its long wait. The short step lets the next trigger
        // arrive while the previous clip is playing, which is what tests interruptions.
        harness.Advance(trigger.empty() ? 3 : 0.1f);
    }
    // Time for the clips and transitions to run out, so that late or repeated events are caught
    // too.
    harness.Advance(4);

    EXPECT_EQ(node->GetComponent<ClipEventLog>()->heard, performance.events);
    EXPECT_EQ(animator->CurrentState(), performance.lastState);
    EXPECT_THAT(harness.Errors(), testing::IsEmpty());
}

}  // namespace

// The template in Check asks for this component by its name, so it has to be registered.
ENGINE_COMPONENT(ClipEventLog);

TEST(Art, ClipsGiveTheEventsThatAttacksWaitFor) {
    // Besides plain attacks, the cases pin down what interrupts what. A flinch 0.1 s into an
    // enemy's attack cancels it before the hit, so nothing is heard, while the hero's skill and
    // the charger's charge survive one. Death is final, and a later attack changes nothing. A
    // charge gives no events until "attackEnd". A weapon's skill gives only an end, but the
    // scythe's gives three hits, and the attack asked for meanwhile follows once it is over.
    const Performance performances[] = {
        {"Characters/Hero", {"Heroes/H01", "Heroes/H02", "Heroes/H03", "Heroes/H04"}, {"skill", "damaged"}, "se"},
        {"Characters/Enemy",
         {"Enemies/E01", "Enemies/E02", "Enemies/E03", "Enemies/E04", "Enemies/E05", "Enemies/E08", "Enemies/MB01"},
         {"attack"},
         "ae"},
        {"Characters/Enemy", {"Enemies/E01"}, {"attack", "damaged"}, ""},
        {"Characters/Enemy", {"Enemies/E01"}, {"attack", "death", "attack"}, "", "Death"},
        {"Characters/Crawler", {"Enemies/E07", "Enemies/MB02"}, {"attack"}, "ae"},
        {"Characters/Charger", {"Enemies/E06"}, {"attack", "damaged"}, "", "Charge"},
        {"Characters/Charger", {"Enemies/E06"}, {"attack", "", "attackEnd", "damaged"}, "ae"},
        {"Characters/FireBehemoth", {"Bosses/B01"}, {"death"}, "", "Death"},
        {"Characters/IceWorm", {"Bosses/B02"}, {"rise", "damaged", "", "down"}, "e", "Hidden"},
        {"Weapons/Weapon", {"Weapons/W01", "Weapons/W02", "Weapons/W03"}, {"attack", "skill"}, "aee"},
        {"Weapons/Scythe", {"Weapons/W04"}, {"skill", "attack"}, "ssseae"},
    };
    for (const Performance& performance : performances) {
        for (const std::string& model : performance.models) Check(performance, model);
    }
}

TEST(Art, TheAltarsAndTheWholeArenaCanBeReachedUntilItsWallsRise) {
    for (const std::string stage : {"M01", "M02", "M03"}) {
        SCOPED_TRACE(stage);
        // A new one for each stage, so that no scenery is left from the one before.
        EngineHarness harness;
        const Ref<Node> scenery = EngineHarness::Spawn("Scenery/" + stage);
        const Ref<NavigationGrid> grid = Node::Create("Grid")->AddComponent<NavigationGrid>();
        grid->Resize(256, 256, 0.5f);
        // The scan reads the scenery as it stands, so it comes after the spawn, and again after
        // the walls change.
        grid->Scan();
        // The area of the grid node nearest to a place. Two places with the same area can be
        // reached from one another.
        const auto areaAt = [&](const char* place, Vector3 offset = Vector3(0)) {
            return grid->Graph().Nearest(scenery->Find(place)->Position() + offset).value().area;
        };

        // Area 0 has to be ruled out first, or places that are all blocked would pass the
        // comparisons below as equal.
        ASSERT_NE(areaAt("Start"), 0u);
        for (const char* altar : {"Altar1", "Altar2", "Altar3"}) EXPECT_EQ(areaAt(altar), areaAt("Start")) << altar;
        // 23 by 23 points, one unit apart, around the arena's centre.
        for (int x = -11; x <= 11; ++x) {
            for (int z = -11; z <= 11; ++z) ASSERT_EQ(areaAt("Arena", Vector3(x, 0, z)), areaAt("Start"));
        }

        scenery->Find("Arena/Walls")->SetActive(true);
        grid->Scan();
        // Raised walls cut the centre of the arena off from the start.
        EXPECT_NE(areaAt("Arena"), areaAt("Start"));
        EXPECT_THAT(harness.Errors(), testing::IsEmpty());
    }
}
