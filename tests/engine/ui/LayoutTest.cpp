/*
 * Builds small templates and compares where their rectangles end up on the screen, worked out by
 * hand. Place gives left, bottom, width and height, counted from the lower left corner. Several
 * cases then change a node, a text or the window and read again, to check that the layout follows.
 */
#include "UIFixture.h"
#include "engine/core/Shared.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITween.h"

using namespace Engine;
using testing::ElementsAre;

TEST(Layout, AnchorsMarginsAndSizesPlaceARectangle) {
    // Four margins stand for left, top, right and bottom, so [10, 20, 30, 40] leaves 1920 - 10 -
    // 30 = 1880 by 1080 - 20 - 40 = 1020. An axis stretched by its anchor ignores its size, as the
    // 5 in "fill-bottom" shows. In the last case 960 is cut to 600 and centred: 960 + 180 = 1140.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {R"({})", {0, 0, 1920, 1080}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 40, 1880, 1020}},
        {R"({"size": [200, 100], "position": [10, 20]})", {870, 510, 200, 100}},
        {R"({"height": 100})", {0, 490, 1920, 100}},
        {R"({"anchor": "top-right", "size": 100, "margin": 32})", {1788, 948, 100, 100}},
        {R"({"anchor": "top-right", "pivot": "center", "size": 100})", {1870, 1030, 100, 100}},
        {R"({"anchor": "fill-bottom", "size": [5, 80], "margin": {"left": 100}})", {100, 0, 1820, 80}},
        {R"({"anchor": [0.5, 0, 1, 0.5], "maxSize": [600, 2000]})", {1140, 0, 600, 540}},
    };
    for (const auto& [rect, place] : cases) {
        EXPECT_EQ(UIFixture(R"("Box": {"Rect": )" + rect + "}").Place("Box"), place) << rect;
    }
}

TEST(Layout, ARowSharesWhatIsLeftAndSkipsInactiveAndFloatingChildren) {
    UIFixture f(R"("Row": {"Rect": {"anchor": "bottom-left", "size": [1000, 100]}, "Row": {"padding": 10, "gap": 20},
        "children": {"Fixed": {"Rect": {"size": [100, 40]}}, "Off": {"active": false, "Rect": {"size": 300}},
                     "Badge": {"Rect": {"floating": true, "anchor": "top-right", "size": 10}},
                     "One": {"Rect": {"grow": 1}}, "Three": {"Rect": {"grow": 3}}}})");
    // Inside the padding there are 980; less 100 for Fixed and two gaps of 20, 840 remain. Shared
    // 1 to 3 that is 210 and 630. Badge floats, so it takes no share and ignores the padding.
    EXPECT_THAT(f.Place("Fixed"), ElementsAre(10, 30, 100, 40));
    EXPECT_THAT(f.Place("One"), ElementsAre(130, 10, 210, 80));
    EXPECT_THAT(f.Place("Three"), ElementsAre(360, 10, 630, 80));
    EXPECT_THAT(f.Place("Badge"), ElementsAre(990, 90, 10, 10));
    // Measured from the row's upper left corner to the middle of the child: 10 + 50 across and 50
    // down.
    EXPECT_EQ(f.Get<Rect>("Fixed")->AnchoredPosition(), Vector2(60, -50));

    f.NodeNamed("Off")->SetActive(true);
    // Off now takes 300 and a third gap, which leaves 520 to share, and a quarter of that is 130.
    EXPECT_THAT(f.Place("One"), ElementsAre(450, 10, 130, 80));
    f.NodeNamed("Fixed")->Destroy();
    f.harness.Frame();
    EXPECT_EQ(f.Place("Off")[0], 10);
}

TEST(Layout, AGridWrapsAndGrowsWithItsRows) {
    UIFixture f(R"("Grid": {"Rect": {"anchor": "top-left", "width": 320}, "Grid": {"cell": [100, 50], "gap": 10},
        "children": {"A": {}, "B": {}, "C": {}, "D": {}}})");
    // Three cells and two gaps fill the 320 exactly, so D starts a second row, 50 + 10 lower.
    EXPECT_THAT(f.Place("C"), ElementsAre(220, 1030, 100, 50));
    EXPECT_THAT(f.Place("D"), ElementsAre(0, 970, 100, 50));
    EXPECT_EQ(f.Place("Grid")[3], 110);
}

TEST(Layout, AnInactiveColumnFollowsItsWrappedText) {
    UIFixture f(R"("Tip": {"active": false, "Rect": {"anchor": "top", "width": 300}, "Column": {"padding": 20},
        "children": {"Body": {"Label": {"text": "Short"}}}})");
    const auto body = f.Get<Label>("Body");
    const float line = body->GetRect()->Height();
    // The padding of 20 counts above and below, hence 40, and is counted although the tip is
    // inactive.
    EXPECT_FLOAT_EQ(f.Get<Rect>("Tip")->Height(), line + 40);

    body->SetText("Several words that cannot share one narrow line");
    ASSERT_EQ(body->GetLayout().lines.size(), 3u);
    EXPECT_NEAR(f.Get<Rect>("Tip")->Height(), 3 * line + 40, 0.01f);
}

TEST(Layout, AListThatIsRefilledInOneFrameCountsOnlyItsNewEntries) {
    UIFixture f(R"("List": {"Rect": {"anchor": "top"}, "Column": {}, "children": {"Old": {"Rect": {"size": 100}}}})");
    f.harness.Frame();
    f.NodeNamed("List")->DestroyChildren();
    Rect::Of(Node::Create("New", f.NodeNamed("List")))->SetSize(Vector2(30));
    // Read before another frame has passed. Had Old still counted, the height would be 130.
    EXPECT_EQ(f.Get<Rect>("List")->Height(), 30);
}

TEST(Layout, TheCanvasFollowsTheWindow) {
    UIFixture f(R"("Box": {"Rect": {"anchor": "top-right", "size": 200}})");
    Screen::SetSize(960, 1080);
    // The window is half as wide as the canvas was laid out for, so 200 shrinks to 100. With
    // `match` at 1 the height decides, which has not changed, and the box is 200 again.
    EXPECT_THAT(f.Place("Box"), ElementsAre(860, 980, 100, 100));
    f.root->GetComponent<Canvas>()->match = 1;
    EXPECT_THAT(f.Place("Box"), ElementsAre(760, 880, 200, 200));
}

TEST(Layout, OnlyWhatChangedIsLaidOutAgain) {
    UIFixture f;
    f.harness.Frames(2);
    // A reference, so it follows the live counter, while `settled` keeps a copy to compare with.
    const std::int64_t& count = Shared<UISystem>().layoutCount;
    const std::int64_t settled = count;
    f.harness.Frames(3);
    EXPECT_EQ(count, settled);

    f.Get<Label>("Title")->SetText("Other");
    f.harness.Frame();
    EXPECT_EQ(count, settled + 2) << "the label and the canvas";
}

TEST(Layout, ATweenMovesARectangleAndLeavesTheOtherAxis) {
    UIFixture f(R"("Box": {"Rect": {"anchor": "bottom-left", "size": 10, "margin": 5}})");
    UITween::MoveY(f.Get<Rect>("Box"), 300, 0.2f);
    f.harness.Advance(0.3f);
    // The margin still sets the 5 across; only the height was tweened.
    EXPECT_THAT(f.Place("Box"), ElementsAre(5, 300, 10, 10));
}

TEST(Layout, AMisspeltPlaceOrStyleFailsTheLoad) {
    // A wrong word must throw at the spawn and not pass as a default.
    for (const char* json : {R"({"Rect": {"anchor": "topleft"}})", R"({"Rect": {"pivot": "fill"}})",
                             R"({"Rect": {"margin": {"up": 1}}})", R"({"Label": {"style": "shout"}})"}) {
        const EngineHarness harness({.assets = {{"templates/Bad.json", json}}});
        EXPECT_ANY_THROW(EngineHarness::Spawn("Bad")) << json;
    }
}
