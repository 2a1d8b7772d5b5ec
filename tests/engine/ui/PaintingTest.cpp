/*
 * Checks the interface by its painted pixels: each test builds a screen from JSON, captures what
 * the renderer produces and compares chosen points or whole colour counts. Constructing the
 * capture helper is what takes the picture, so it comes after the screen is set up. Where the cost
 * matters, the statistics of the last frame are read after a capture, to see that hidden things
 * are left out and that draw calls stay few.
 */
#include "UIFixture.h"
#include "engine/core/Shared.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "support/engine/TestPictures.h"

using namespace Engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A capture whose points count from the bottom left, as the interface's do.
struct Picture {
    // The stored rows run from the top down, so the height is mirrored: in a picture 1080 high, y
    // = 0 reads row 1079 and y = 5 reads row 1074.
    Color At(int x, int y) const { return pixels.At(x, pixels.height - 1 - y); }

    // Only exact matches count, so pixels blended at an edge are left out. Rows need no mirroring
    // here, as the order does not change the sum.
    int Count(Color color) const {
        int count = 0;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) count += pixels.At(x, y) == color ? 1 : 0;
        }
        return count;
    }

    // Captured when the object is constructed; later changes to the scene do not reach it.
    Pixels pixels = Shared<Graphics>().Capture();
};

}  // namespace

TEST(UIPainting, MasksClipAndCanvasesSort) {
    const UIFixture f(R"(
        "Top": {"Rect": {"anchor": "bottom-left", "size": 50}, "Canvas": {"sortingOrder": 1}, "Panel": {"color": "#0000FF"}},
        "Window": {"Rect": {"anchor": "bottom-left", "size": 100}, "Mask": {},
                   "children": {"Wide": {"Rect": {"margin": -500}, "Panel": {"color": "#FF0000"}}}},
        "Faded": {"Rect": {"size": 100}, "UIGroup": {"alpha": 0.5}, "children": {"White": {"Panel": {}}}})");
    const Picture picture;
    // Top is listed first but sorts higher, so its 50 x 50 lie over the window. Wide reaches 500
    // past the window on each side and is cut to 100 x 100 by the mask, which leaves 10000 - 2500
    // = 7500 red pixels.
    EXPECT_EQ(picture.Count(kBlue), 50 * 50);
    EXPECT_EQ(picture.Count(kRed), 100 * 100 - 50 * 50);
    // White at half strength over black, in the middle of the screen.
    EXPECT_NEAR(picture.At(960, 540).g, 0.5f, 0.01f);
}

TEST(UIPainting, OnlyASolidCoverOfTheWholeScreenSparesWhatLiesBeneath) {
    // Only the first row covers everything. Each other row spoils one condition: a colour or a
    // group that lets light through, rounded corners, a margin, additive blending, or a sprite in
    // place of a plain panel.
    const std::pair<std::string, bool> cases[] = {
        {R"("Panel": {"color": "#FF0000"})", true},
        {R"("Panel": {"color": "#FF000080"})", false},
        {R"("Panel": {"color": "#FF0000"}, "UIGroup": {"alpha": 0.5})", false},
        {R"("Panel": {"color": "#FF0000", "radius": 200})", false},
        {R"("Panel": {"color": "#FF0000"}, "Rect": {"margin": 20})", false},
        {R"("Panel": {"color": "#FF0000", "material": {"blend": "Additive"}})", false},
        {R"("Image": {"sprite": "Kit/Check"})", false},
    };
    for (const auto& [cover, hides] : cases) {
        const UIFixture f(R"("Beneath": {"Panel": {"color": "#0000FF"}}, "Cover": {)" + cover + "}");
        // A point close to the corner, which a radius of 200 or a margin of 20 leaves bare, so
        // that the blue beneath shows there as well as through a faded cover.
        EXPECT_EQ(Picture().At(5, 5).b == 0, hides) << cover;
        // Two triangles are the cover's own rectangle: the panel beneath was not even drawn.
        EXPECT_EQ(Shared<Graphics>().LastFrame().triangles == 2, hides) << cover;
    }
}

TEST(UIPainting, FillsShowTheirShareOnTheRightSide) {
    // Which of the points right of the top, at the right, left of the bottom and left of the top are painted.
    const std::tuple<std::string, float, std::string> cases[] = {
        {"Clockwise", 0.2f, "x..."}, {"Clockwise", 0.7f, "xxx."}, {"CounterClockwise", 0.2f, "...x"},
        {"Right", 0.48f, "..xx"},    {"Up", 0.3f, "..x."},
    };
    for (const auto& [fill, amount, expected] : cases) {
        const UIFixture f(fmt::format(R"("Dial": {{"Rect": {{"anchor": "bottom-left", "size": 200}},
            "Panel": {{"color": "#FF0000", "fill": "{}", "amount": {}}}}})",
                                      fill, amount));
        const Picture picture;
        std::string painted;
        for (const auto& [x, y] : {std::pair(110, 190), {190, 100}, {90, 10}, {90, 190}}) {
            painted += picture.At(x, y) == kRed ? 'x' : '.';
        }
        EXPECT_EQ(painted, expected) << fill << " " << amount;
    }
}

TEST(UIPainting, APictureIsStretchedFittedCroppedOrSliced) {
    // Blue, with a red band over its top quarter.
    const std::string picture = StripedPng(40, {{10, 0xFF0000FF}, {30, 0x0000FFFF}});
    // Drawn ten times as large, it is sharp from its densest copy.
    const std::string denser = StripedPng(160, {{40, 0xFF0000FF}, {120, 0x0000FFFF}});
    // What lies up the left side of a rectangle of 400 x 200, at heights of 100, 170 and 195.
    const std::pair<std::string, std::array<Color, 3>> cases[] = {
        {R"("cover": false)", {kBlue, kRed, kRed}},
        {R"("preserveAspect": true)", {kBlack, kBlack, kBlack}},
        {R"("cover": true)", {kBlue, kBlue, kBlue}},
        {R"("slice": 12)", {kBlue, kBlue, kRed}},
    };
    for (const auto& [fields, expected] : cases) {
        const std::string screen = R"({"Canvas": {}, "children": {"Picture": {"Image": {"sprite": "Band", )" + fields +
                                   R"(}, "Rect": {"anchor": "bottom-left", "size": [400, 200]}}}})";
        const EngineHarness harness(
            {.assets = {
                 {"images/Band.png", picture}, {"images@4x/Band.png", denser}, {"templates/Probe.json", screen}}});
        EngineHarness::Spawn("Probe");
        const Picture seen;
        EXPECT_EQ((std::array{seen.At(50, 100), seen.At(50, 170), seen.At(50, 195)}), expected) << fields;
        EXPECT_EQ(seen.At(200, 100), kBlue) << fields;
    }
}

TEST(UIPainting, TextTakesItsTagsAndOutlineColours) {
    const UIFixture f(R"("Text": {"Label": {"text": "H<color=#FF0000>H</color>", "size": 120, "color": "white",
                                            "outline": "#0000FF", "outlineWidth": 4}})");
    const Picture picture;
    EXPECT_GT(picture.Count(kRed), 1000);
    // The same letter twice, so the tag must change its colour and nothing else; the outline keeps
    // its own colour round both.
    EXPECT_NEAR(picture.Count(kWhite), picture.Count(kRed), 10);
    EXPECT_GT(picture.Count(kBlue), 1000);
}

TEST(UIPainting, ACanvasInTheWorldIsSeenThroughTheCamera) {
    const EngineHarness harness({.assets = {{"templates/Sign.json", R"({"children": {"Eye": {"Camera": {}},
        "Sign": {"position": [1, 0, 10], "scale": 0.01, "Canvas": {"space": "World"}, "Rect": {"size": 100},
                 "Panel": {"color": "#FF0000"}}}})"}}});
    EngineHarness::Spawn("Sign");
    const Picture picture;
    // The sign is 100 x 0.01 = 1 unit wide, one unit to the right and ten ahead. It is seen right
    // of the middle, and the middle itself stays empty.
    EXPECT_EQ(picture.At(960 + 148, 540), kRed);
    EXPECT_EQ(picture.At(960, 540), kBlack);
}

TEST(UIPainting, EveryWidgetDrawsInFewCallsAtAnySize) {
    UIFixture f;
    // One screen is resized in place, down to a single pixel. The frame comes before the capture
    // so that the new size is taken up first, and the widths differ, so each screenshot has its
    // own name.
    for (const auto& [width, height] : {std::pair(1280, 720), {2400, 1080}, {1, 1}}) {
        Screen::SetSize(width, height);
        f.harness.Frame();
        Shared<Graphics>().Capture();
        EXPECT_LE(Shared<Graphics>().LastFrame().drawCalls, 10);
        KeepScreenshot(fmt::format("Widgets{}", width));
    }
}
