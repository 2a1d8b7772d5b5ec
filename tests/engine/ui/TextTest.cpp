/*
 * Lays out short strings and compares the lines, glyph styles and sizes with what is expected.
 * Most width limits come from measuring other text with the same layout function, so those checks
 * hold whatever the font's metrics are. The label test goes through a scene node and reads the
 * layout that its text produces.
 */
#include "UIFixture.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Each line is a range, first and count, into the one glyph array of the layout. Trimming hides
// the space at which a line was broken.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::u32string text;
        for (std::size_t index = 0; index < line.count; ++index) text += layout.glyphs[line.first + index].character;
        lines.push_back(Text::Trim(Text::Encode(text)));
    }
    return lines;
}

float WidthOf(std::string_view text) {
    return LayOutText(text, {}).size.x;
}

}  // namespace

TEST(TextLayout, TagsStyleTheirSpanAndAnythingElseIsText) {
    const EngineHarness harness;
    const TextLayout layout = LayOutText("a<color=#ff0000>b<size=56>c</size></color>d", {.rich = true});
    ASSERT_THAT(LinesOf(layout), ElementsAre("abcd"));
    EXPECT_EQ(layout.glyphs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.glyphs[2].size, 56);
    EXPECT_FALSE(layout.glyphs[3].color);
    // The single glyph of size 56 makes the whole line twice as high as one of default text.
    EXPECT_FLOAT_EQ(layout.size.y, 2 * LayOutText("a", {}).size.y);

    for (const char* text : {"1 < 2 > 0", "<script>", "<color=nope>x", "<size=-1>x", "<size=1e9>", "x<"}) {
        EXPECT_THAT(LinesOf(LayOutText(text, {.rich = true})), ElementsAre(text));
    }
    EXPECT_THAT(LinesOf(LayOutText("<b>x</b>", {.rich = false})), ElementsAre("<b>x</b>"));
}

TEST(TextLayout, LinesBreakAtSpacesThenInsideWords) {
    const EngineHarness harness;
    const auto wrapped = [](std::string_view text, float width) { return LinesOf(LayOutText(text, {}, {width})); };
    EXPECT_THAT(wrapped("one two three", WidthOf("one two")), ElementsAre("one two", "three"));
    EXPECT_THAT(wrapped("a\n\nb", 1000), ElementsAre("a", "", "b"));
    EXPECT_THAT(wrapped("mmmmm", WidthOf("mm")), ElementsAre("mm", "mm", "m"));
    // A width of zero still places one character per line, so wrapping makes progress. The byte FF
    // is not valid UTF-8 and becomes the replacement character.
    EXPECT_THAT(wrapped("é\xFF", 0), ElementsAre("é", "\uFFFD"));
    EXPECT_TRUE(wrapped("", 100).empty());
}

TEST(TextLayout, WhatDoesNotFitEndsInAnEllipsis) {
    const EngineHarness harness;
    EXPECT_THAT(LinesOf(LayOutText("abcdefgh", {}, {.cutSize = {WidthOf("abc…") + 1, 1}})), ElementsAre("abc…"));
    EXPECT_THAT(LinesOf(LayOutText("one\ntwo\nthree", {}, {.cutSize = {500, 80}})), ElementsAre("one", "two…"));
}

TEST(Label, ShrinksToFitButNotBelowItsSmallestSize) {
    UIFixture f(R"("Text": {"Rect": {"size": [200, 60]}, "Label": {"size": 40, "minSize": 14, "wrap": false}})");
    const auto label = f.Get<Label>("Text");
    const auto sizeFor = [&](std::string text) {
        label->SetText(std::move(text));
        return label->GetLayout().glyphs.at(0).size;
    };
    EXPECT_EQ(sizeFor("Fits"), 40);
    EXPECT_LT(sizeFor("A longer caption"), 40);
    // The lower bound shows that the text shrinks no further than it must to fit 200 units.
    EXPECT_THAT(label->GetLayout().size.x, testing::AllOf(testing::Gt(190), testing::Lt(201)));
    EXPECT_EQ(sizeFor(std::string(100, 'm')), 14);
}
