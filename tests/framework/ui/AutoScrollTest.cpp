/*
 * Checks by scroll position that a long text scrolls itself line by line and that a strip of cards
 * moves to a requested card. The fixture passes both templates to UITest, and the tests spawn them
 * under screenRoot and read the ScrollView on the same node.
 */
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UITest.h"
#include "framework/ui/widgets/AutoScroll.h"
#include "framework/ui/widgets/AutoScrollText.h"

using namespace Engine;

namespace {

class AutoScrolling : public UITest {
protected:
    AutoScrolling()
        : UITest({{"templates/Story.json", R"({
              "extends": "Kit/List", "Rect": {"size": [400, 80]}, "AutoScrollText": {"scrollTimePerLine": 1},
              "children": {"Viewport/Content/Text": {"Label": {"text": "1\n2\n3\n4"}}}})"},
                  {"templates/Cards.json", R"({
              "extends": "Kit/Strip", "Rect": {"size": [400, 80]}, "AutoScroll": {},
              "children": {"Viewport/Content/A": {"Rect": {"width": 300}}, "Viewport/Content/B": {"Rect": {"width": 300}},
                           "Viewport/Content/C": {"Rect": {"width": 300}}}})"}}) {}
};

TEST_F(AutoScrolling, ALongTextGoesLineByLineRestsAndStartsOverEvenInAPause) {
    const auto story = SpawnAs<AutoScrollText>("Story", screenRoot);
    const auto view = story->GetComponent<ScrollView>();
    // The label holds four lines, so a quarter of the content is one line. What exceeds the list's
    // height of 80 is the distance that can be scrolled.
    const float line = view->Content()->Height() / 4;
    const float overflow = line * 4 - 80;
    Time::SetScale(0);
    story->StartScroll();
    story->StartScroll();

    // The extra half second puts the samples midway between the one-second steps, clear of the
    // frame in which a step happens.
    Advance(0.5f);
    for (const float scrolled : {0.0f, line, overflow, overflow, 0.0f, 0.0f, line}) {
        Advance(1);
        EXPECT_NEAR((1 - view->VerticalPosition()) * overflow, scrolled, 1);
    }

    story->StopScroll();
    Advance(2);
    EXPECT_NEAR((1 - view->VerticalPosition()) * overflow, line, 1);
}

TEST_F(AutoScrolling, TheOuterCardsTakeTheStripToItsEnds) {
    const auto cards = SpawnAs<AutoScroll>("Cards", screenRoot);
    // If the cards lie without gaps, 900 of content in 400 leaves 500 to scroll. Centring C needs
    // 750 - 200 = 550, which is clamped to 1, while B needs 450 - 200 = 250, which is 0.5.
    for (const auto& [name, position] : {std::pair("C", 1.0f), std::pair("B", 0.5f), std::pair("A", 0.0f)}) {
        cards->ScrollTo(Rect::Of(cards->GetNode()->FindDescendant(name)));
        EXPECT_NEAR(cards->GetComponent<ScrollView>()->HorizontalPosition(), position, 0.01f) << name;
    }
}

}  // namespace
