/*
 * Loads node templates written as JSON and checks what comes out of them: merged trees, error
 * messages and load timing. A small Lamp component gives the templates number, colour, reference
 * and event fields to fill. The tests hand their files to an EngineHarness as text, then load or
 * spawn by a short address: "Fixture" stands for templates/Fixture.json. The harness is built
 * before the asset calls, as they look up the files it was given.
 */
#include <gmock/gmock.h>

#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class Lamp : public Component {
public:
    static void Describe(Fields<Lamp>& fields) {
        fields.Add("watts", &Lamp::watts)
            .Add("tint", &Lamp::tint)
            .Add("wired", &Lamp::wired)
            .Add("spare", &Lamp::spare);
        fields.Add("switched", &Lamp::switched).Handler("SetWatts", &Lamp::SetWatts);
    }
    void SetWatts(int value) { watts = value; }

    int watts = 1;
    Color tint;
    std::vector<Ref<Lamp>> wired;
    Ref<Node> spare;
    Event<int> switched;
};

ENGINE_COMPONENT(Lamp);

// The "// A comment." is part of the JSON text, so loading this fixture also shows that templates
// may hold comments. "Bulb" and "Bulb:SetWatts" are found from the fixture's own root, and must
// lead to the inner Bulb of each copy.
constexpr const char* kFixture = R"({
    "Lamp": {"watts": 40, "wired": ["Bulb"], "switched": "Bulb:SetWatts"},  // A comment.
    "children": {"Bulb": {"Lamp": {"tint": "danger/0.5"}}, "Shade": {}}
})";

}  // namespace

TEST(Template, ExtendsEmbedsAndRemapsInnerReferences) {
    // Left overrides watts and drops Shade with null. Right becomes the first child through index
    // 0, and the key "Right/Bulb" reaches into a node that Right got from Fixture.
    EngineHarness harness({.assets = {{"templates/Fixture.json", kFixture}, {"templates/Room.json", R"({
        "Lamp": {"wired": ["Left", "Right/Bulb"], "spare": "@Fixture"},
        "children": {
            "Left": {"extends": "Fixture", "Lamp": {"watts": 60}, "children": {"Shade": null}},
            "Right": {"extends": "Fixture", "position": [1, 2, 3], "index": 0},
            "Right/Bulb": {"Lamp": {"enabled": false, "spare": "../Shade"}}
        }})"}}});
    const auto room = harness.Spawn("Room")->Instantiate();
    const auto lampAt = [&](std::string_view path) { return room->Find(path)->GetComponent<Lamp>(); };

    EXPECT_EQ(room->GetComponent<Lamp>()->wired, std::vector({lampAt("Left"), lampAt("Right/Bulb")}));
    EXPECT_EQ(room->GetComponent<Lamp>()->spare, Assets::Require<Node>("Fixture"));
    EXPECT_EQ(lampAt("Right/Bulb")->spare, room->Find("Right/Shade"));
    // Left has its own 60, and Right the 40 it takes from Fixture.
    EXPECT_EQ(lampAt("Left")->watts + lampAt("Right")->watts, 100);
    EXPECT_EQ(lampAt("Left/Bulb")->tint.a, 0.5f);
    EXPECT_EQ(room->Child(0)->Position(), Vector3(1, 2, 3));
    EXPECT_FALSE(room->Find("Left/Shade") || lampAt("Right/Bulb")->IsEnabled());

    // The event reaches the Bulb inside Left alone; the one inside Right keeps the default of 1.
    lampAt("Left")->switched.Raise(9);
    EXPECT_EQ(lampAt("Left/Bulb")->watts, 9);
    EXPECT_EQ(lampAt("Right/Bulb")->watts, 1);
}

TEST(Template, AMistakeFailsTheLoadAndNamesFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Lantern": {}})", "$.Lantern: unknown component type"},
        {R"({"children": {"A": {"Lamp": {"volts": 1}}}})", "$.children.A.Lamp.volts: unknown field"},
        {R"({"Lamp": {"spare": "Nowhere"}})", "$.Lamp.spare: no node matches"},
        {R"({"Lamp": {"spare": "@Nowhere"}})", "was not found"},
        {R"({"Lamp": {"wired": ["A"]}, "children": {"A": {}}})", "has no Lamp"},
        {R"({"Lamp": {"switched": "/:Explode"}})", "has the handler Explode"},
        {R"({"Lamp": {"spare": "X"}, "children": {"A": {}, "A/X": {}, "B": {}, "B/X": {}}})", "could be"},
        {R"({"Lamp": {}, "Lamp": {}})", "stands twice"},
        {R"({"colour": 1})", "unknown property"},
        {R"({"extends": "Bad"})", "extends itself"},
        {R"({"children": {"A": {"extends": "Bad"}}})", "extends itself"},
    };
    for (const auto& [text, error] : cases) {
        EngineHarness harness({.assets = {{"templates/Bad.json", text}}});
        EXPECT_FALSE(Assets::Load<Node>("Bad"));
        // A single matcher in ElementsAre asks for exactly one logged error, so a follow-on error
        // fails the case too.
        EXPECT_THAT(harness.Errors(), testing::ElementsAre(AllOf(HasSubstr("Bad.json"), HasSubstr(error))));
        EXPECT_FALSE(Assets::Load<Node>("Bad"));
    }
}

TEST(Template, AnAddressNeverBecomesAPath) {
    EngineHarness harness({.assets = {{"templates/A/B.json", "{}"}, {"config/C.json", "{}"}}});
    const std::string path = Assets::Find("templates", "A/B")->path;
    // The path that Find gives, the same without ".json", two addresses whose ".." would lead to
    // files the harness does hold, and an empty one.
    for (const std::string& address : {path, path.substr(0, path.size() - 5), {"A/../A/B"}, {"../config/C"}, {""}}) {
        EXPECT_FALSE(Assets::Load<Node>(address)) << address;
    }
}

TEST(Template, OnlyACachedLoadCompletesAtOnce) {
    EngineHarness harness({.assets = {{"templates/Fixture.json", kFixture}}});
    const auto first = Assets::RequireAsync<Node>("Fixture");
    EXPECT_FALSE(first.IsDone());
    const Ref<Node> fixture = harness.Await(first);
    // The load awaited above has put the template in the cache, so the same request is now done at
    // once.
    EXPECT_TRUE(Assets::RequireAsync<Node>("Fixture").IsDone());
    EXPECT_FALSE(fixture->IsActiveInScene());

    const auto copy = InstantiateAsync(fixture);
    EXPECT_FALSE(copy.IsDone());
    EXPECT_TRUE(harness.Await(copy)->IsActiveInScene());
}
