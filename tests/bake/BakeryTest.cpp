/*
 * Bakes small recipes in a temporary folder and checks what is baked again, what is deleted and
 * how faults are reported. The fixture sets up a chain, in which a picture uses a model and the
 * model includes a shared palette, beside a cube that depends on neither. Tests change one link,
 * bake again and compare the report's counts or the baked bytes. The same folder serves all bakes
 * of a test, so each run sees what the last one left.
 */
#include <gmock/gmock.h>

#include "Kitchen.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Bakery : public Kitchen {
protected:
    Bakery() {
        Write("shared/paint", R"({"palette": {"stone": "#808080"}})");
        Write("models/Rock", R"({"include": ["paint"], "parts": [{"rock": 1, "mottle": 0.2, "colour": "stone"}]})");
        Write("models/Cube", R"({"parts": [{"box": 1}]})");
        Write("images/Rock", R"({"model": "Rock", "size": [16, 16]})");
    }
};

TEST_F(Bakery, BakesAgainOnlyWhatAChangeReaches) {
    // Two models and one picture. The shared palette is only included by others and is not
    // counted.
    EXPECT_EQ(BakeAll().baked, 3);
    EXPECT_EQ(BakeAll().baked, 0);

    const auto before = Baked("images/Rock.png");
    Write("shared/paint", R"({"palette": {"stone": "#FF0000"}})");
    const Bake::Report report = BakeAll();
    // The new palette reaches the Rock model through its include and the picture through its
    // model; Cube stays as it was.
    EXPECT_EQ(report.baked, 2);
    EXPECT_EQ(report.unchanged, 1);
    EXPECT_NE(Baked("images/Rock.png"), before);

    // A missing result is made again although its recipe has not changed.
    std::filesystem::remove(folder / "baked/models/Cube.glb");
    EXPECT_EQ(BakeAll().baked, 1);
    // Without a readable ledger nothing can be shown to be up to date, so all three are baked.
    Bake::WriteFile(folder / "baked/.ledger", "[damaged");
    EXPECT_EQ(BakeAll().baked, 3);
}

TEST_F(Bakery, ANewToolBakesEverythingAndTheSameRecipesGiveTheSameBytes) {
    BakeAll("1");
    const std::string model = Baked("models/Rock.glb").value();
    const std::string picture = Baked("images/Rock.png").value();

    // The tool's version alone makes all results out of date, yet the bytes must not depend on it.
    EXPECT_EQ(BakeAll("2").baked, 3);
    EXPECT_EQ(Baked("models/Rock.glb"), model);
    EXPECT_EQ(Baked("images/Rock.png"), picture);
}

TEST_F(Bakery, NothingStaleOutlivesARemovedOrBrokenRecipe) {
    BakeAll();
    std::filesystem::remove(RecipePath("models/Cube"));
    EXPECT_THAT(BakeAll().errors, IsEmpty());
    EXPECT_FALSE(Baked("models/Cube.glb"));

    // A palette takes #RRGGBB, not a colour's name.
    Write("shared/paint", R"({"palette": {"stone": "grey"}})");
    // The second run must report the fault again, not take the failed recipe for finished. The
    // model and the picture both rest on the palette, but it is named once.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr("shared/paint.json: /palette/stone: ")));
    }
    EXPECT_FALSE(Baked("models/Rock.glb"));
}

TEST_F(Bakery, AFaultNamesItsFileAndPlace) {
    // Includes itself, but causes no error until a recipe uses it: the cases below each expect
    // exactly one.
    Write("shared/loop", R"({"include": ["loop"]})");
    // Name, text and part of the expected complaint. Places are written as JSON pointers, counted
    // from 0, so a wrong key in the second part is at /parts/1.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"models/Bad", "{\n\"parts\": [}", "line 2"},
        {"models/Bad", R"({"parts": [{"box": 1}, {"box": 1, "color": "#FFFFFF"}]})", "/parts/1/color: unknown key"},
        {"models/Bad", R"({"parts": [{"box": [1, 2]}]})", "/parts/0/box: expected at least 3"},
        {"models/Bad", R"({"parts": [{"box": 1, "colour": "#12345G"}]})", "/parts/0/colour: expected #RRGGBB"},
        {"models/Bad", R"({"parts": [{"ball": 1, "sides": 1e9}]})", "/parts/0/sides: expected a whole number"},
        {"models/Bad", R"({"parts": [{"at": [0, 0, 0]}]})", "/parts/0: the part has no shape"},
        {"models/Bad", R"({"parts": [{"box": 0}]})", "nothing to show"},
        {"models/Bad", R"({"parts": [{"use": "models/Gone"}]})", "/parts/0/use: there is no recipe"},
        {"models/Bad", R"({"parts": [{"use": "models/Bad"}]})", "in a circle"},
        {"models/Bad", R"({"parts": {"tail": [{"box": 1}]}})", "/parts/tail: there is no bone"},
        {"models/Bad", R"({"bones": {"a": {"at": 0}}, "clips": {"C": {"seconds": 1, "keys": {"2": {}}}}})",
         "/clips/C/keys/2: not a time"},
        {"images/Bad", R"({"model": "Cube", "size": [8, 8], "clip": "Run"})", "/clip: the model has no such clip"},
        {"images/Bad", R"({"type": "fresco"})", "/type: nothing bakes this"},
        {"images/Bad", R"({"type": "emblem", "shapes": [{"path": "M0 0\"/><", "fill": "#FFFFFF"}]})",
         "/shapes/0/path: expected SVG path data"},
        {"sounds/Bad", R"({"tracks": [{"play": "kazoo", "notes": "C4"}]})",
         "/tracks/0/play: there is no such instrument"},
        {"sounds/Bad", R"({"tracks": [{"play": {"wave": "saw"}, "notes": "C4 H4"}]})", "/tracks/0/notes: cannot read"},
        {"sounds/Bad", R"({"tracks": [{"play": {"wave": "saw"}, "notes": "C4:4 | D4:3 |"}]})", "bar 2 does not add up"},
        {"sounds/Bad", R"({"loudness": -20, "tracks": [{"play": {"wave": "saw"}, "notes": "."}]})", "is silent"},
        {"shaders/Bad", "{}", "nothing bakes this"},
    };
    for (const auto& [name, text, complaint] : cases) {
        Write(name, text);
        EXPECT_THAT(BakeAll().errors, ElementsAre(AllOf(HasSubstr(name + ".json"), HasSubstr(complaint)))) << text;
        // A bad recipe left behind would add its error to the next case under another name.
        std::filesystem::remove(RecipePath(name));
    }

    Write("models/Bad", R"({"include": ["loop"]})");
    // The blame falls on the file that closes the circle, not on the model that includes it.
    EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr("loop.json: /include: recipes include each other")));
}
