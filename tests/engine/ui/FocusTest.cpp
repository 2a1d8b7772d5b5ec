/*
 * Drives the interface's focus with keys, pad, stick and taps, and checks which control has it and
 * whether its ring is shown. Input goes in through the fixture's `ui`, and the result is read back
 * from the shared UISystem as node names. Most cases use the fixture's own screen; those about
 * geometry or order build a small template of their own. A layer that is spawned, closed or hidden
 * gets a frame or two before the focus is read, since the focus follows such changes as frames
 * pass.
 */
#include "UIFixture.h"
#include "engine/core/Shared.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TabStepper.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGroup.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// An empty name stands for no focus, so controls in these tests need names of their own.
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
            // The focus is read straight after the press, so a move that came a frame late would
            // show as the old name.
            ui.Key(press);
            seen.push_back(Focused());
        }
        return seen;
    }

    // Keeps the order that the UISystem gives, which the tests compare with the order of Tab.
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
    // The first Tab enters at the first control instead of stepping past it. Going back from there
    // wraps round to Four, the last of the list above.
    EXPECT_THAT(Walk({kTab, kTab, kBack, kBack}), ElementsAre("Back", "First", "Back", "Four"));
    EXPECT_FALSE(Shared<Input>().isTyping);
}

TEST_F(Focus, ArrowsAndThePadGoToTheNearestControlThatWay) {
    Get<Button>("Deploy")->Select();
    // The keys and the pad's buttons are mixed on purpose of one rule: both step alike. The last
    // Left finds nothing further that way, so Back keeps the focus.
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
    // Tab is the way out of the text field, which keeps Left and Right for itself. The arrows work
    // again as soon as Agree has the focus.
    EXPECT_THAT(Walk({kTab, {EKey::Right}, kTab}), ElementsAre("Agree", "Two", "Three"));
}

TEST_F(Focus, TheLeftStickStepsAndRepeatsLikeTheDPad) {
    Get<Button>("One")->Select();
    // Pushing the stick down steps at once. After 0.3 seconds held there is no second step, and
    // after 0.45 there is exactly one, so the delay before repeating lies between the two.
    ui.Send(StickInput{EStick::LeftStick, {0, -0.8f}});
    EXPECT_EQ(Focused(), "Two");
    harness.Advance(0.3f);
    EXPECT_EQ(Focused(), "Two");
    harness.Advance(0.15f);
    EXPECT_EQ(Focused(), "Three") << "after the delay";
    // Letting go must end the repeating; the full second that follows is long enough for further
    // steps to show.
    ui.Send(StickInput{EStick::LeftStick, {0, 0}});
    harness.Advance(1);
    EXPECT_EQ(Focused(), "Three");
}

TEST(FocusLinks, ALinkInTheTemplateWinsOverTheGeometry) {
    // A and C are linked to each other past B, which stands between them in the row. Without the
    // links both arrow presses would stop at B.
    UIFixture f(R"("Row": {"extends": "Kit/Panel", "Rect": {"size": [1100, 120]}, "Row": {"gap": 16}, "children": {
        "A": {"extends": "Kit/Button", "Button": {"right": "C"}},
        "B": {"extends": "Kit/Button"},
        "C": {"extends": "Kit/Button", "Button": {"left": "A"}}}})");
    f.Get<Button>("A")->Select();
    f.ui.Key(EKey::Right);
    EXPECT_EQ(Focused(), "C");
    f.ui.Key(EKey::Left);
    EXPECT_EQ(Focused(), "A");
    // Links are for arrows. Tab keeps to the order of the row and goes from A to B.
    f.ui.Key(EKey::Tab);
    EXPECT_EQ(Focused(), "B");
}

TEST_F(Focus, OnlyTheTopmostLayerCanBeReachedAndTheFocusComesBackWhenItCloses) {
    ui.Key(EKey::Down);
    EXPECT_EQ(Focused(), "Back") << "the first press shows where the focus is";
    ui.Key(EKey::Right);
    EXPECT_EQ(Focused(), "First");

    const Ref<Node> dialog = EngineHarness::Spawn("Tests/Choice");
    // The new layer has taken the focus by the next frame; a key sent earlier could still go to
    // the screen beneath.
    harness.Frame();
    EXPECT_EQ(Focused(), "Yes") << "the one that the template names";
    EXPECT_THAT(Reachable(), ElementsAre("No", "Yes"));
    // Tab goes round within the dialog and never out to the screen below. Up finds nothing above
    // Yes and stays there.
    EXPECT_THAT(Walk({kTab, kTab, {EKey::Up}, {EKey::Left}}), ElementsAre("No", "Yes", "Yes", "No"));

    int presses = 0;
    dialog->FindDescendant("No")->GetComponent<Button>()->clicked.Add([&] { ++presses; });
    // Counts on the walk above having ended on No, since the keys press whatever has the focus.
    for (const EKey key : {EKey::Enter, EKey::Space, EKey::PadSouth}) ui.Key(key);
    EXPECT_EQ(presses, 3);

    dialog->Destroy();
    // First had the focus when the dialog opened, and gets it back without a key being pressed.
    harness.Frames(2);
    EXPECT_EQ(Focused(), "First");
}

TEST_F(Focus, NothingIsReachedUnderACoverAndAPointerPressHidesTheRing) {
    Get<Button>("Deploy")->Select();
    // Moves the focus from Deploy to Cancel, which is where it must return once the cover is gone.
    ui.Key(EKey::Down);
    const Ref<Node> cover = Node::Create("Cover", root);
    // The panel holds no control, so it blocks what lies beneath and offers no stop of its own.
    // The focus is then empty, and Enter has nothing to press.
    cover->AddComponent<Panel>();
    int presses = 0;
    Get<Button>("Cancel")->clicked.Add([&] { ++presses; });
    EXPECT_THAT(Walk({{EKey::Up}, kTab, {EKey::Enter}}), ElementsAre("", "", ""));
    EXPECT_THAT(Reachable(), IsEmpty());
    EXPECT_EQ(presses, 0);

    cover->Destroy();
    harness.Frame();
    EXPECT_EQ(Focused(), "Cancel");
    // The tap hides the ring. From here on, losing the focused control must leave no focus, where
    // with the ring shown another control would take over.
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
    // Three steps down from 0.6 give 0.3, so a step is a tenth, the same from the pad as from the
    // keyboard.
    ui.Keys({.key = EKey::PadLeft}, 3);
    EXPECT_FLOAT_EQ(volume->Value(), 0.3f);
    // The slider uses the sideways arrows for its value, which leaves up and down to the focus.
    ui.Key(EKey::Up);
    EXPECT_EQ(Focused(), "Agree");
}

TEST_F(Focus, AListKeepsTheFocusedControlInViewAndPagesThroughIt) {
    // Compares heights only, as the list scrolls up and down. Half a pixel of slack allows for
    // rounding in the layout.
    const auto inView = [&](std::string_view name) {
        const Area shown = Rect::Of(NodeNamed(name))->ScreenArea();
        const Area frame = Get<ScrollView>("List")->Viewport()->ScreenArea();
        return shown.min.y >= frame.min.y - 0.5f && shown.max.y <= frame.max.y + 0.5f;
    };
    Get<Button>("One")->Select();
    // Three steps from One reach Four, and the list must scroll to show it, which pushes One out
    // of view.
    ui.Keys({.key = EKey::Down}, 3);
    EXPECT_EQ(Focused(), "Four");
    EXPECT_TRUE(inView("Four"));
    EXPECT_FALSE(inView("One"));

    ui.Key(EKey::PageUp);
    EXPECT_EQ(Focused(), "Two") << "a page of the list is about two entries";
    EXPECT_TRUE(inView("Two"));
    // Less than a page is left above Two, so the focus stops at the first entry and does not leave
    // the list.
    ui.Key(EKey::PageUp);
    EXPECT_EQ(Focused(), "One");
    EXPECT_TRUE(inView("One"));
}

TEST(FocusOnText, ArrowsAndPagesScrollAPageOfTextUntilItEnds) {
    // The text is 3000 high in a page of 600, which leaves 2400 to scroll. The position counts
    // from 1 at the top to 0 at the end.
    UIFixture f(R"("Page": {"extends": "Kit/List", "Rect": {"anchor": "top", "size": [800, 600]}, "children": {
                      "Viewport/Content/Text": {"Rect": {"height": 3000}}}},
                   "Accept": {"extends": "Kit/MainButton", "Rect": {"anchor": "bottom", "margin": 40}})");
    const Ref<ScrollView> page = f.Get<ScrollView>("Page");
    // The text holds nothing to stop at, so the button below is the one stop. The arrows and page
    // keys scroll the page while the button keeps the focus.
    f.ui.Key(EKey::Tab);
    EXPECT_EQ(Focused(), "Accept");
    f.ui.Key(EKey::Down);
    EXPECT_NEAR(page->VerticalPosition(), 1 - 90.0f / 2400, 1e-3) << "a line of a 600 high page";
    f.ui.Key(EKey::PageDown);
    // A page key moves 540, nine tenths of the height, on top of the 90 from the arrow: 630 in
    // all.
    EXPECT_NEAR(page->VerticalPosition(), 1 - 630.0f / 2400, 1e-3);
    f.ui.Key(EKey::PageUp);
    f.ui.Key(EKey::Up);
    EXPECT_FLOAT_EQ(page->VerticalPosition(), 1);
    // Five pages would be 2700, more than the 2400 there are, so the position must stop at 0 and
    // not run below it.
    f.ui.Keys({.key = EKey::PageDown}, 5);
    EXPECT_FLOAT_EQ(page->VerticalPosition(), 0);
    EXPECT_EQ(Focused(), "Accept");
}

TEST_F(Focus, KeysThatTheGameHasBoundAreNeverAlsoAFocusMove) {
    const Ref<InputActions> actions = Node::Create("Input")->AddComponent<InputActions>();
    // This map binds the arrow and the pad's button to Move. Both presses must reach the listener,
    // and neither may move the focus as well.
    actions->SwitchMap("Player");
    std::vector<Vector2> moves;
    actions->Find("Move")->performed.Add([&](const ActionEvent& event) { moves.push_back(event.value); });
    Get<Button>("Cancel")->Select();
    EXPECT_THAT(Walk({{EKey::Right}, {EKey::PadDown}}), ElementsAre("Cancel", "Cancel"));
    EXPECT_EQ(moves.size(), 2u);
    EXPECT_FALSE(Shared<UISystem>().IsFocusRingShown()) << "the game has the keys";

    ui.Key(EKey::Tab);
    EXPECT_EQ(Focused(), "Quit") << "what the game leaves alone still moves the focus";
    // Takes away the control that has the focus. On a screen without such bindings another control
    // would take its place.
    Get<Button>("Quit")->GetNode()->SetActive(false);
    harness.Frame();
    EXPECT_EQ(Focused(), "") << "no focus is forced on a screen whose game has the arrows";
}

// As the world map does: the game keeps a step across for itself, and leaves the focus the steps up and down.
TEST_F(Focus, AGameThatHasTheArrowsCanLeaveSomeStepsToTheFocus) {
    const Ref<InputActions> actions = Node::Create("Input")->AddComponent<InputActions>();
    actions->SwitchMap("UI");
    int across = 0;
    // A step with any sideways part is counted for the game. The others are handed back through
    // MoveFocus, so the focus moves just where the listener asks for it.
    actions->Find("Navigate")->performed.Add([&](const ActionEvent& event) {
        if (event.value.x != 0) {
            ++across;
        } else {
            Shared<UISystem>().MoveFocus(event.value);
        }
    });
    Get<Button>("Deploy")->Select();
    // Right is the step that the game keeps, so Deploy appears twice. Down then goes through
    // MoveFocus, which brings the ring back as it moves on to Cancel.
    EXPECT_THAT(Walk({{EKey::Up}, {EKey::PadDown}, {EKey::Right}, {EKey::Down}}),
                ElementsAre("Back", "Deploy", "Deploy", "Cancel"));
    EXPECT_EQ(across, 1);
    EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown());
    ui.Key(EKey::Left);
    EXPECT_FALSE(Shared<UISystem>().IsFocusRingShown()) << "a step that the game took hides the ring";
}

// An area that only takes taps, clear or over the whole screen as one that closes a panel is, is never a stop.
// What a template marks as only there to be tapped is never a stop, however it looks; all else that a tap reaches is.
TEST(FocusStops, OnlyWhatTheTemplateMarksForTapsIsNoStop) {
    UIFixture f(R"("Shade": {"Panel": {"color": "ground/0.45"}, "Button": {"focusable": false}},
                   "Clear": {"Rect": {"anchor": "left", "size": [200, 100]}, "Panel": {"color": "clear"},
                             "Button": {"focusable": false}},
                   "Seen": {"extends": "Kit/Button", "Rect": {"anchor": "right", "size": [200, 100]}},
                   "Wide": {"extends": "Kit/Button", "Rect": {"anchor": "fill-bottom", "height": 300}})");
    std::vector<std::string> reachable;
    for (const Ref<Control>& control : Shared<UISystem>().NavigableControls()) {
        reachable.push_back(control->GetNode()->name);
    }
    EXPECT_THAT(reachable, ElementsAre("Seen", "Wide"));
    std::vector<std::string> walked;
    // The third Tab wraps round after two stops. Left from Seen points across the screen at the
    // clear area, yet must go on to Wide, and Up leads back from there.
    for (const EKey key : {EKey::Tab, EKey::Tab, EKey::Tab, EKey::Left, EKey::Up}) {
        f.ui.Key(key);
        walked.push_back(Focused());
    }
    EXPECT_THAT(walked, ElementsAre("Seen", "Wide", "Seen", "Wide", "Seen")) << "never the shade nor the clear area";
}

// A step across stays in its row at the row's end, and goes to another only from a control that is alone in its own;
// up and down go on to another column.
TEST(FocusRows, AStepAtTheEndOfARowStaysInIt) {
    // Top stands alone in the upper left corner, and A and B share a row at the lower right. So
    // Left from A has Top on its side of the screen, but not in its row.
    UIFixture f(R"("Top": {"extends": "Kit/Button", "Rect": {"anchor": "top-left", "size": [300, 100], "margin": 100}},
                   "Row": {"Rect": {"anchor": "bottom-right", "size": [700, 100], "margin": 100}, "Row": {"gap": 16},
                           "children": {"A": {"extends": "Kit/Button"}, "B": {"extends": "Kit/Button"}}})");
    f.Get<Button>("A")->Select();
    f.ui.Key(EKey::Left);
    EXPECT_EQ(Focused(), "A") << "not off to the side, where Top is";
    f.ui.Key(EKey::Up);
    EXPECT_EQ(Focused(), "Top") << "nothing else is in A's column";
    // Top has no neighbour in its own row, so here a step across may leave the row. It reaches A,
    // the nearer end of the other one.
    f.ui.Key(EKey::Right);
    EXPECT_EQ(Focused(), "A");
}

TEST_F(Focus, ClosingALayerGivesTheFocusBackToWhatOpenedIt) {
    Get<Button>("Deploy")->Select();
    // Cancel ends up with the focus and so counts as the dialog's opener, with Back and Deploy
    // visited before it.
    EXPECT_THAT(Walk({{EKey::Up}, {EKey::Down}, {EKey::Down}}), ElementsAre("Back", "Deploy", "Cancel"));
    Ref<Node> dialog = EngineHarness::Spawn("Tests/Choice");
    harness.Frame();
    ASSERT_EQ(Focused(), "Yes");
    // Hidden while the dialog is still open, so the opener is already out of view when the focus
    // looks for it.
    NodeNamed("Pair")->SetActive(false);
    dialog->Destroy();
    harness.Frames(2);
    EXPECT_EQ(Focused(), "Back") << "its opener went from view: the view's first control, not what came before";

    ui.Key(EKey::Tab);
    ASSERT_EQ(Focused(), "First");
    dialog = EngineHarness::Spawn("Tests/Choice");
    harness.Frame();
    ASSERT_EQ(Focused(), "Yes");
    // As a screen is when the one opened from it closes.
    root->Destroy();
    // The old First went with the old root, so a remembered reference to it is of no use. The
    // focus has to find its counterpart in the new screen.
    root = EngineHarness::Spawn("Tests/Widgets");
    harness.Frame();
    dialog->Destroy();
    harness.Frames(2);
    // Compares the controls and not their names, as the old and the new First are named alike.
    EXPECT_EQ(Shared<UISystem>().Focused(), Get<Button>("First")) << "the opener's like in the view built anew";
}

// Nothing is pressed unseen.
TEST_F(Focus, APressWhileTheRingIsHiddenOnlyShowsTheFocus) {
    int presses = 0;
    Get<Button>("Deploy")->clicked.Add([&] { ++presses; });
    // The tap presses Deploy and gives it the focus, but leaves the ring hidden.
    ui.Tap("Deploy");
    ASSERT_EQ(presses, 1);
    ASSERT_FALSE(Shared<UISystem>().IsFocusRingShown());
    // Spent on showing the ring, so the count stays at 1. The next press, from the pad, finds the
    // ring shown and goes through.
    ui.Key(EKey::Enter);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown());
    EXPECT_EQ(Focused(), "Deploy");
    ui.Key(EKey::PadSouth);
    EXPECT_EQ(presses, 2);
}

// A dialog that comes unbidden, while the player is pressing for what lay beneath.
TEST_F(Focus, NoKeyPressesALayerThatIsStillOpeningButATapDoes) {
    ui.Key(EKey::Tab);
    const Ref<Node> dialog = EngineHarness::Spawn("Tests/Choice");
    // For this long after the dialog appears, keys must not press anything in it.
    dialog->AddComponent<UIGroup>()->openingSeconds = 0.3f;
    const auto yes = dialog->FindDescendant("Yes")->GetComponent<Button>();
    const auto no = dialog->FindDescendant("No")->GetComponent<Button>();
    // Makes No the answer to Escape, which is how one key below presses Yes and the other No.
    no->closes = true;
    int yeses = 0;
    int noes = 0;
    yes->clicked.Add([&] { ++yeses; });
    no->clicked.Add([&] { ++noes; });
    harness.Frame();
    ASSERT_EQ(Focused(), "Yes");

    // The focus is on Yes already, so it is the opening time alone that holds these presses back.
    for (const EKey key : {EKey::Enter, EKey::PadSouth, EKey::Escape, EKey::PadEast}) ui.Key(key);
    harness.Advance(0.1f);
    ui.Key(EKey::Enter);
    EXPECT_EQ(yeses + noes, 0);
    // Together with the 0.1 before, this makes up the 0.3 seconds of opening, after which the same
    // keys count.
    harness.Advance(0.2f);
    for (const EKey key : {EKey::Enter, EKey::Escape}) ui.Key(key);
    EXPECT_EQ(yeses, 1);
    EXPECT_EQ(noes, 1);

    // Shown again, it opens again; the pointer lands where the player looked.
    dialog->SetActive(false);
    harness.Frame();
    // Turning the dialog on again starts the opening time anew. Enter is refused a second time,
    // while the tap counts at once.
    dialog->SetActive(true);
    harness.Frame();
    ui.Key(EKey::Enter);
    EXPECT_EQ(yeses, 1);
    ui.Tap("Yes");
    EXPECT_EQ(yeses, 2);
}

// As a menu that walks its own items does: a key that the game answers by choosing a control, or by pressing the one
// that has the focus, keeps the ring; any other key that it takes hides it.
TEST_F(Focus, AGameThatAnswersAKeyThroughTheFocusKeepsTheRing) {
    const Ref<InputActions> actions = Node::Create("Input")->AddComponent<InputActions>();
    actions->SwitchMap("UI");
    // Only a step to the right is answered by a choice. Left reaches the listener too but nothing
    // comes of it, and so the ring goes.
    actions->Find("Navigate")->performed.Add([&](const ActionEvent& event) {
        if (event.value.x > 0) Get<Button>("Quit")->Select();
    });
    // Enter moves no focus here, so the listener has to say that it used the focus; otherwise the
    // ring would be hidden as for Left.
    actions->Find("Submit")->performed.Add([&](const ActionEvent&) { Shared<UISystem>().KeepFocusShown(); });
    Get<Button>("Deploy")->Select();
    ui.Key(EKey::Tab);
    ASSERT_EQ(Focused(), "Cancel");
    // Pairs a key with whether the ring is shown after it. The order matters, because Left hides
    // the ring and therefore comes last.
    const std::pair<EKey, bool> presses[] = {{EKey::Right, true}, {EKey::Enter, true}, {EKey::Left, false}};
    for (const auto& [key, shown] : presses) {
        ui.Key(key);
        EXPECT_EQ(Shared<UISystem>().IsFocusRingShown(), shown) << static_cast<int>(key);
    }
    EXPECT_EQ(Focused(), "Quit");
}

namespace {

/// Each step turns on the tab that `chosen` names.
struct TabSteps : Component, TabStepper {
    // Gives null until a test sets `chosen`, which stands for a step that turned on no tab. The
    // direction is noted in either case.
    Control* StepTab(int direction) override {
        steps.push_back(direction);
        return chosen.Get();
    }
    std::vector<int> steps;
    Ref<Control> chosen;
};

}  // namespace

ENGINE_COMPONENT(TabSteps);

TEST_F(Focus, ThePadsShouldersStepTheTopmostRowOfTabs) {
    const Ref<TabSteps> tabs = NodeNamed("Tabs")->AddComponent<TabSteps>();
    Get<Button>("Deploy")->Select();
    // The right shoulder steps by 1 and the left by -1. Both reach the stepper, though the focus
    // is on a control elsewhere.
    for (const EKey key : {EKey::PadRightShoulder, EKey::PadLeftShoulder}) ui.Key(key);
    EXPECT_EQ(Focused(), "Deploy") << "where no tab was turned on";
    tabs->chosen = Get<Button>("Two");
    ui.Key(EKey::PadRightShoulder);
    EXPECT_THAT(tabs->steps, ElementsAre(1, -1, 1));
    EXPECT_EQ(Focused(), "Two") << "the ring goes with the tab";
    // The list of steps must stay as it was: the shoulder is not even offered to tabs that are
    // covered.
    Node::Create("Cover", root)->AddComponent<Panel>();
    ui.Key(EKey::PadRightShoulder);
    EXPECT_THAT(tabs->steps, ElementsAre(1, -1, 1)) << "not under a cover";
}

// As the screen reads, whatever the order of the templates: a row from left to right, then the next row down; and a
// column beside another whole, before the other.
TEST(FocusOrder, TabGoesAsTheScreenReadsPartByPart) {
    // Legal names its buttons from right to left, so the template's order and the screen's differ.
    // Upper stands higher than Below, but Below comes first, as the left column is read to its end
    // before the right one. The empty entry without height must not upset the reading.
    UIFixture f(R"("Left": {"Rect": {"anchor": "fill-left", "width": 800}, "Column": {"padding": 32, "gap": 16},
                            "children": {
                    "Legal": {"Rect": {"height": 100}, "children": {
                        "Terms": {"extends": "Kit/Button", "Rect": {"anchor": "right", "width": 200}},
                        "Privacy": {"extends": "Kit/Button", "Rect": {"anchor": "center", "width": 200}},
                        "Stats": {"extends": "Kit/Button", "Rect": {"anchor": "left", "width": 200}}}},
                    "Nothing": {"Rect": {"height": 0}},
                    "Below": {"extends": "Kit/Button"}}},
                   "Right": {"Rect": {"anchor": "fill-right", "width": 800}, "Column": {"padding": 32, "gap": 16},
                             "children": {"Upper": {"extends": "Kit/Button"}, "Lower": {"extends": "Kit/Button"}}})");
    std::vector<std::string> walked;
    // There are six stops, and the seventh press shows the walk coming round to Stats.
    for (int press = 0; press < 7; ++press) {
        f.ui.Key(EKey::Tab);
        walked.push_back(Focused());
    }
    EXPECT_THAT(walked, ElementsAre("Stats", "Privacy", "Terms", "Below", "Upper", "Lower", "Stats"));
}

// A switch between two choices rings the one that Enter would make, and the ring moves as it switches.
TEST(FocusOnASwitch, TheRingGoesRoundTheChoiceThatAPressMakes) {
    UIFixture f(R"("Switch": {"Rect": {"size": [600, 100]}, "Panel": {"style": "well"},
                              "Toggle": {"onChoice": "./Endless", "offChoice": "./Mission"}, "children": {
                    "Mission": {"Rect": {"anchor": [0, 0, 0.5, 1]}, "Label": {"text": "Mission"}},
                    "Endless": {"Rect": {"anchor": [0.5, 0, 1, 1]}, "Label": {"text": "Endless"}}}})");
    // Looks the rectangle up on each call, so it gives the place as it is at that moment.
    const auto area = [&](std::string_view name) { return Rect::Of(f.NodeNamed(name))->ScreenArea(); };
    f.ui.Key(EKey::Tab);
    const auto ringed = [] { return Shared<UISystem>().FocusRingArea(); };
    // The switch starts off, so a press would turn it on, and the ring is round the choice for on.
    // Centres are compared because the ring need not be as large as the choice.
    EXPECT_EQ(ringed().Center(), area("Endless").Center());
    f.ui.Key(EKey::Enter);
    EXPECT_TRUE(f.Get<Toggle>("Switch")->IsOn());
    EXPECT_EQ(ringed().Center(), area("Mission").Center());
}
