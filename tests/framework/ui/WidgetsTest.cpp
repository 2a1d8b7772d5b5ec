/*
 * Tries out the smaller widgets: tabs, localized text, progress bars, switches, moving and sorted
 * elements, and cameras that adapt to the screen. Tests spawn a template from the Widgets folder,
 * find nodes in it by name and compare what their components show after input or time. Several
 * tests share the template Small and look at different nodes of it.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/UILocalizeText.h"
#include "framework/ui/UITest.h"
#include "framework/ui/tabs/TabMenu.h"
#include "framework/ui/widgets/GrayScaleUI.h"
#include "framework/ui/widgets/UIProgressBar.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Their templates are in tests/assets/templates/Widgets.
struct Widgets : UITest {
    template <class T>
    Ref<T> Add(std::string_view name) {
        return SpawnAs<T>(fmt::format("Widgets/{}", name), screenRoot);
    }

    template <class T>
    static Ref<T> On(std::string_view node) {
        // The node must exist and be active when this is called, as the result of the search is
        // used unchecked.
        return Scenes::Find(node)->GetComponent<T>();
    }
};

TEST_F(Widgets, TabsShowOnePageAtATime) {
    const auto menu = Add<Tovrin::TabMenu>("Tabs");
    EXPECT_THAT(player.Texts(), ElementsAre("One", "Two", "Three", "Page one")) << "its handler has not run";
    player.Tap("Two");
    // An index outside the tabs is ignored, so page two stays open with its tab in the selected
    // colour.
    menu->SetTabActive(-1);
    EXPECT_THAT(player.Texts(), ElementsAre("One", "Two", "Three", "Page two"));
    EXPECT_EQ(On<Image>("Tab1")->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(On<Image>("Tab2")->GetColor(), (Color{1, 0, 0, 1}));

    player.Tap("Three");
    // The third tab has no page text to show, but page two still has to close.
    EXPECT_THAT(player.Texts(), ElementsAre("One", "Two", "Three"));
    player.Tap("One");
    EXPECT_THAT(player.Texts(), ElementsAre("One", "Two", "Three", "Page one", "Handler ran"));
}

TEST_F(Widgets, TheDemoBuildsAWorkingMenu) {
    Add<Tovrin::TabMenu>("TabDemo");
    Frame();
    // The first two texts are the tabs, with the selected one in capitals, and the third is the
    // open page. Tapping Ice moves the capitals and changes the page.
    EXPECT_THAT(player.Texts(), ElementsAre("FIRE", "Ice", "Fire"));
    player.Tap("Ice");
    EXPECT_THAT(player.Texts(), ElementsAre("Fire", "ICE", "Ice"));
}

TEST_F(Widgets, AKeyIsFormattedAndComesBackWhenEnabled) {
    const auto text = Add<Tovrin::UILocalizeText>("Small");
    text->SetText("plain");
    EXPECT_EQ(text->txtContent->GetText(), "plain");
    text->SetEnabled(false);
    // Enabling the component again writes the formatted text of its key, so a text set by hand
    // lasts only until then.
    text->SetEnabled(true);
    EXPECT_EQ(text->txtContent->GetText(), "[PLAY]");
    EXPECT_EQ(text->txtContent->CharacterSpacing(), 5);
    EXPECT_THAT(On<Label>("Version")->GetText(), testing::MatchesRegex("Linux .* · DEV"));
}

TEST_F(Widgets, ProgressBarsResizeOrFill) {
    Add<Rect>("Small");
    // The first bar shows its value by the size of its foreground, where 0.5 gives a width of 100.
    // The second leaves the size alone and sets the image's fill amount.
    On<UIProgressBar>("Sized")->UpdateValue(0.5f);
    On<UIProgressBar>("Filled")->UpdateValue(0.25f);
    EXPECT_EQ(On<Rect>("Sized")->GetNode()->Find("FG")->GetComponent<Rect>()->Size(), Vector2(100, 20));
    EXPECT_EQ(On<Rect>("FGThumb")->Width(), 100);
    EXPECT_EQ(Scenes::Find("Filled")->Find("FG")->GetComponent<Image>()->FillAmount(), 0.25f);
}

TEST_F(Widgets, SwitchesFollowTheirControls) {
    Add<Rect>("Small");
    EXPECT_TRUE(Scenes::Find("Lit") && !Scenes::Find("Dark"));
    On<Toggle>("Switch")->SetOn(false);
    EXPECT_TRUE(!Scenes::Find("Lit") && Scenes::Find("Dark"));

    // The caret's node is active while the field is selected, so clearing the selection has to
    // hide it.
    On<TextField>("Field")->Select();
    EXPECT_TRUE(Scenes::Find("Carret"));
    Shared<UISystem>().Select(nullptr);
    EXPECT_FALSE(Scenes::Find("Carret"));

    for (const bool grey : {true, false}) {
        On<GrayScaleUI>("Grey")->SetGrayScale(grey);
        // Grey comes from a material on the image, and turning it off must remove the material
        // again.
        EXPECT_EQ(On<Image>("Grey")->material != nullptr, grey);
    }
}

TEST_F(Widgets, SelfRunningOnesMoveAndSort) {
    Add<Rect>("Small");
    Advance(0.25f);
    // A quarter turn in a quarter of a second, so a full one each second.
    EXPECT_NEAR(Scenes::Find("Spinner")->LocalEulerAngles().z, 90, 1);
    EXPECT_EQ(On<Canvas>("Sorted")->sortingLayer, "Overlay");
    // The sorting order is taken from the node's place among its siblings, so it is compared with
    // that and not with a fixed number.
    EXPECT_EQ(On<Canvas>("Sorted")->sortingOrder, Scenes::Find("Sorted")->SiblingIndex());
    Advance(0.75f);
    // One second after the start Bob is at 60, and another second takes it to -40, so it swings
    // over 100.
    EXPECT_NEAR(On<Rect>("Bob")->AnchoredPosition().y, 60, 1);
    Advance(1);
    EXPECT_NEAR(On<Rect>("Bob")->AnchoredPosition().y, -40, 1);
}

TEST_F(Widgets, ThePictureAdaptsToTheScreensShape) {
    struct Case {
        int width, height;
        Vector4 viewport;
        float match;
    };
    Spawn("Widgets/Cameras");
    // The picture keeps the shape 16:9. At 2400 by 1080 it is 1920 wide, which is 0.8 of the
    // screen with 0.1 left at either side. At 1920 by 1440 it is 1080 high, which is 0.75 with
    // 0.125 above and below.
    for (const Case& test : {Case{2400, 1080, {0.1f, 0, 0.8f, 1}, 1},
                             {1920, 1440, {0, 0.125f, 1, 0.75f}, 0},
                             {1920, 1080, {0, 0, 1, 1}, 1}}) {
        Screen::SetSize(test.width, test.height);
        // The cameras take the new screen size in an update, so a frame has to pass before they
        // are read.
        Frame();
        EXPECT_LT(glm::distance(On<Camera>("Base")->viewport, test.viewport), 1e-5f) << test.width;
        EXPECT_EQ(On<Camera>("Over")->viewport, On<Camera>("Base")->viewport);
        // The canvas is spawned anew for each size. Its match is 0 on the screen that is narrower
        // than 16:9 and 1 on the others, the exact shape included.
        EXPECT_EQ(SpawnAs<Canvas>("Widgets/AdjustedCanvas")->match, test.match) << test.width;
    }
}

}  // namespace
