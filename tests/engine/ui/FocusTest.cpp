#include "UIFixture.h"
#include "engine/core/Shared.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string Focused() {
    const Ref<Control> focused = Shared<UISystem>().Focused();
    return focused ? focused->GetNode()->name : "";
}

/// The kit's every widget, walked by keys.
class Focus : public testing::Test, public UIFixture {
protected:
    /// The focus after each press.
    std::vector<std::string> Walk(std::initializer_list<KeyInput> presses) {
        std::vector<std::string> seen;
        for (const KeyInput& press : presses) {
            ui.Key(press);
            seen.push_back(Focused());
        }
        return seen;
    }

    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const Ref<Control>& control : Shared<UISystem>().NavigableControls()) {
            names.push_back(control->GetNode()->name);
        }
        return names;
    }

    static constexpr KeyInput kTab{.key = EKey::Tab};
    static constexpr KeyInput kBack{.key = EKey::Tab, .shift = true};
};

}  // namespace

TEST_F(Focus, TabGoesThroughEveryControlInTheTemplatesOrderAndBackAround) {
    EXPECT_EQ(Focused(), "") << "no focus before keys are in use";
    EXPECT_THAT(Reachable(), ElementsAre("Back", "First", "Second", "Deploy", "Cancel", "Quit", "Name", "Agree",
                                         "Volume", "One", "Two", "Three", "Four"))
        << "not what cannot be pressed, such as the locked button and the bar";
    EXPECT_THAT(Walk({kTab, kTab, kBack, kBack}), ElementsAre("Back", "First", "Back", "Four"));
    EXPECT_FALSE(Shared<Input>().isTyping);
}

TEST_F(Focus, ArrowsAndThePadGoToTheNearestControlThatWay) {
    Get<Button>("Deploy")->Select();
    EXPECT_THAT(Walk({{EKey::Up},
                      {EKey::Down},
                      {EKey::PadDown},
                      {EKey::Right},
                      {EKey::Right},
                      {EKey::PadUp},
                      {EKey::PadLeft},
                      {EKey::Left}}),
                ElementsAre("Back", "Deploy", "Cancel", "Quit", "One", "First", "Back", "Back"));
    EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown());

    Get<Button>("Cancel")->Select();
    EXPECT_THAT(Walk({{EKey::Down}, {EKey::Left}}), ElementsAre("Name", "Name")) << "past the locked button; "
                                                                                    "then the field has the arrows";
    EXPECT_TRUE(Shared<Input>().isTyping);
    EXPECT_THAT(Walk({kTab, {EKey::Right}, kTab}), ElementsAre("Agree", "Two", "Three"));
}

TEST_F(Focus, TheLeftStickStepsAndRepeatsLikeTheDPad) {
    Get<Button>("One")->Select();
    ui.Send(StickInput{EStick::LeftStick, {0, -0.8f}});
    EXPECT_EQ(Focused(), "Two");
    harness.Advance(0.3f);
    EXPECT_EQ(Focused(), "Two");
    harness.Advance(0.15f);
    EXPECT_EQ(Focused(), "Three") << "after the delay";
    ui.Send(StickInput{EStick::LeftStick, {0, 0}});
    harness.Advance(1);
    EXPECT_EQ(Focused(), "Three");
}

TEST(FocusLinks, ALinkInTheTemplateWinsOverTheGeometry) {
    UIFixture f(R"("Row": {"extends": "Kit/Panel", "Rect": {"size": [1100, 120]}, "Row": {"gap": 16}, "children": {
        "A": {"extends": "Kit/Button", "Button": {"right": "C"}},
        "B": {"extends": "Kit/Button"},
        "C": {"extends": "Kit/Button", "Button": {"left": "A"}}}})");
    f.Get<Button>("A")->Select();
    f.ui.Key(EKey::Right);
    EXPECT_EQ(Focused(), "C");
    f.ui.Key(EKey::Left);
    EXPECT_EQ(Focused(), "A");
    f.ui.Key(EKey::Tab);
    EXPECT_EQ(Focused(), "B");
}

TEST_F(Focus, OnlyTheTopmostLayerCanBeReachedAndTheFocusComesBackWhenItCloses) {
    ui.Key(EKey::Down);
    EXPECT_EQ(Focused(), "Back") << "the first press shows where the focus is";
    ui.Key(EKey::Right);
    EXPECT_EQ(Focused(), "First");

    const Ref<Node> dialog = EngineHarness::Spawn("Tests/Choice");
    harness.Frame();
    EXPECT_EQ(Focused(), "Yes") << "the one that the template names";
    EXPECT_THAT(Reachable(), ElementsAre("No", "Yes"));
    EXPECT_THAT(Walk({kTab, kTab, {EKey::Up}, {EKey::Left}}), ElementsAre("No", "Yes", "Yes", "No"));

    int presses = 0;
    dialog->FindDescendant("No")->GetComponent<Button>()->clicked.Add([&] { ++presses; });
    for (const EKey key : {EKey::Enter, EKey::Space, EKey::PadSouth}) ui.Key(key);
    EXPECT_EQ(presses, 3);

    dialog->Destroy();
    harness.Frames(2);
    EXPECT_EQ(Focused(), "First");
}

TEST_F(Focus, NothingIsReachedUnderACoverAndAPointerPressHidesTheRing) {
    Get<Button>("Deploy")->Select();
    ui.Key(EKey::Down);
    const Ref<Node> cover = Node::Create("Cover", root);
    cover->AddComponent<Panel>();
    int presses = 0;
    Get<Button>("Cancel")->clicked.Add([&] { ++presses; });
    EXPECT_THAT(Walk({{EKey::Up}, kTab, {EKey::Enter}}), ElementsAre("", "", ""));
    EXPECT_THAT(Reachable(), IsEmpty());
    EXPECT_EQ(presses, 0);

    cover->Destroy();
    harness.Frame();
    EXPECT_EQ(Focused(), "Cancel");
    ui.TapAt({4, 4});
    EXPECT_FALSE(Shared<UISystem>().IsFocusRingShown());
    Get<Button>("Cancel")->GetNode()->SetActive(false);
    harness.Frame();
    EXPECT_EQ(Focused(), "") << "the mouse chooses for itself";
}

TEST_F(Focus, ASliderMovesWithLeftAndRight) {
    const Ref<Slider> volume = Get<Slider>("Volume");
    volume->Select();
    ui.Key(EKey::Right);
    EXPECT_FLOAT_EQ(volume->Value(), 0.6f);
    ui.Keys({.key = EKey::PadLeft}, 3);
    EXPECT_FLOAT_EQ(volume->Value(), 0.3f);
    ui.Key(EKey::Up);
    EXPECT_EQ(Focused(), "Agree");
}

TEST_F(Focus, AListKeepsTheFocusedControlInViewAndPagesThroughIt) {
    const auto inView = [&](std::string_view name) {
        const Area shown = Rect::Of(NodeNamed(name))->ScreenArea();
        const Area frame = Get<ScrollView>("List")->Viewport()->ScreenArea();
        return shown.min.y >= frame.min.y - 0.5f && shown.max.y <= frame.max.y + 0.5f;
    };
    Get<Button>("One")->Select();
    ui.Keys({.key = EKey::Down}, 3);
    EXPECT_EQ(Focused(), "Four");
    EXPECT_TRUE(inView("Four"));
    EXPECT_FALSE(inView("One"));

    ui.Key(EKey::PageUp);
    EXPECT_EQ(Focused(), "Two") << "a page of the list is about two entries";
    EXPECT_TRUE(inView("Two"));
    ui.Key(EKey::PageUp);
    EXPECT_EQ(Focused(), "One");
    EXPECT_TRUE(inView("One"));
}

TEST(FocusOnText, ArrowsAndPagesScrollAPageOfTextUntilItEnds) {
    UIFixture f(R"("Page": {"extends": "Kit/List", "Rect": {"anchor": "top", "size": [800, 600]}, "children": {
                      "Viewport/Content/Text": {"Rect": {"height": 3000}}}},
                   "Accept": {"extends": "Kit/MainButton", "Rect": {"anchor": "bottom", "margin": 40}})");
    const Ref<ScrollView> page = f.Get<ScrollView>("Page");
    f.ui.Key(EKey::Tab);
    EXPECT_EQ(Focused(), "Accept");
    f.ui.Key(EKey::Down);
    EXPECT_NEAR(page->VerticalPosition(), 1 - 90.0f / 2400, 1e-3) << "a line of a 600 high page";
    f.ui.Key(EKey::PageDown);
    EXPECT_NEAR(page->VerticalPosition(), 1 - 630.0f / 2400, 1e-3);
    f.ui.Key(EKey::PageUp);
    f.ui.Key(EKey::Up);
    EXPECT_FLOAT_EQ(page->VerticalPosition(), 1);
    f.ui.Keys({.key = EKey::PageDown}, 5);
    EXPECT_FLOAT_EQ(page->VerticalPosition(), 0);
    EXPECT_EQ(Focused(), "Accept");
}

TEST_F(Focus, KeysThatTheGameHasBoundAreNeverAlsoAFocusMove) {
    const Ref<InputActions> actions = Node::Create("Input")->AddComponent<InputActions>();
    actions->SwitchMap("Player");
    std::vector<Vector2> moves;
    actions->Find("Move")->performed.Add([&](const ActionEvent& event) { moves.push_back(event.value); });
    Get<Button>("Cancel")->Select();
    EXPECT_THAT(Walk({{EKey::Right}, {EKey::PadDown}}), ElementsAre("Cancel", "Cancel"));
    EXPECT_EQ(moves.size(), 2u);
    EXPECT_FALSE(Shared<UISystem>().IsFocusRingShown()) << "the game has the keys";

    ui.Key(EKey::Tab);
    EXPECT_EQ(Focused(), "Quit") << "what the game leaves alone still moves the focus";
    Get<Button>("Quit")->GetNode()->SetActive(false);
    harness.Frame();
    EXPECT_EQ(Focused(), "") << "no focus is forced on a screen whose game has the arrows";
}

// As the world map does: the game keeps a step across for itself, and leaves the focus the steps up and down.
TEST_F(Focus, AGameThatHasTheArrowsCanLeaveSomeStepsToTheFocus) {
    const Ref<InputActions> actions = Node::Create("Input")->AddComponent<InputActions>();
    actions->SwitchMap("UI");
    int across = 0;
    actions->Find("Navigate")->performed.Add([&](const ActionEvent& event) {
        if (event.value.x != 0) {
            ++across;
        } else {
            Shared<UISystem>().MoveFocus(event.value);
        }
    });
    Get<Button>("Deploy")->Select();
    EXPECT_THAT(Walk({{EKey::Up}, {EKey::PadDown}, {EKey::Right}, {EKey::Down}}),
                ElementsAre("Back", "Deploy", "Deploy", "Cancel"));
    EXPECT_EQ(across, 1);
    EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown());
    ui.Key(EKey::Left);
    EXPECT_FALSE(Shared<UISystem>().IsFocusRingShown()) << "a step that the game took hides the ring";
}
