/*
 * Sends pointer, wheel, touch and key input to a screen of widgets and checks which of them react.
 * The fixture listens to the buttons present at the start and writes their names to one shared
 * list, so a test reads the order of clicks from it. Tests cover what lies under what, what
 * happens when the screen changes between a press and its release, and how scroll views, sliders
 * and the touch stick treat a drag.
 */
#include "UIFixture.h"
#include "engine/core/Shared.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGroup.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Pointer : public testing::Test, public UIFixture {
protected:
    // Reaches only the buttons that exist now; one spawned later needs its own handler. The name
    // is copied into the handler, so nothing is asked of the node when the click comes.
    Pointer() {
        for (const auto& button : root->FindComponentsBelow<Button>()) {
            button->clicked.Add([this, name = button->GetNode()->name] { clicks.push_back(name); });
        }
    }

    // Added last under the root, so it lies over the widgets that are already there and takes the
    // pointer from them.
    Ref<Node> Cover() {
        const Ref<Node> cover = Node::Create("Cover", root);
        cover->AddComponent<Panel>();
        return cover;
    }

    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(Pointer, AClickNeedsPressAndReleaseOnOneInteractableButton) {
    ui.Tap("Deploy");
    ui.Tap("Locked");
    // Pressed on one button and released on the other: neither may click. Quit is then tapped once
    // more, with the group above it switched off, so Deploy remains the only click.
    ui.Drag(ui.CenterOf("Cancel"), ui.CenterOf("Quit"));
    NodeNamed("Pair")->AddComponent<UIGroup>()->interactable = false;
    ui.Tap("Quit");
    EXPECT_THAT(clicks, ElementsAre("Deploy"));
}

TEST_F(Pointer, ACoverBlocksUntilItsGroupLetsThePointerThroughOrItSortsBeneath) {
    const Ref<Node> cover = Cover();
    const auto group = cover->AddComponent<UIGroup>();
    // Being invisible does not let the pointer through; only blocksPointer decides that.
    group->SetAlpha(0);
    EXPECT_THROW(ui.Tap("Deploy"), std::runtime_error);
    // Tap refuses a covered target by throwing, so the press is sent to the bare position to show
    // that the button really does not get it.
    ui.TapAt(ui.CenterOf("Deploy"));
    EXPECT_THAT(clicks, IsEmpty());

    group->blocksPointer = false;
    ui.Tap("Deploy");
    group->blocksPointer = true;
    cover->AddComponent<Canvas>()->sortingOrder = -1;
    ui.Tap("Quit");
    EXPECT_THAT(clicks, ElementsAre("Deploy", "Quit"));
}

TEST_F(Pointer, AButtonThatIsSquashedFlatWhilePressedStillClicks) {
    const Vector2 center = ui.CenterOf("Deploy");
    ui.Send(PointerInput{EPointerPhase::Down, center});
    // A scale of 0 along z leaves the node's matrix without an inverse, so finding the pointer in
    // the node's own space cannot rely on inverting it. The scale changes between press and
    // release, hence the two separate sends.
    NodeNamed("Deploy")->SetLocalScale({0.97f, 0.97f, 0});
    ui.Send(PointerInput{EPointerPhase::Up, center});
    EXPECT_THAT(clicks, ElementsAre("Deploy"));
}

TEST_F(Pointer, HoverFollowsWhatIsUnderAStillMouse) {
    const auto button = Get<Button>("Deploy");
    ui.Send(PointerInput{EPointerPhase::Move, ui.CenterOf("Deploy")});
    EXPECT_GT(button->StateTint().r, 1);
    EXPECT_TRUE(Shared<UISystem>().IsPointerOverUI());
    // No pointer input follows the cover. The frame alone must find that something else is now
    // under the mouse and take the hover tint off.
    Cover();
    harness.Frame();
    EXPECT_EQ(button->StateTint(), kWhite);
    root->SetActive(false);
    harness.Frame();
    EXPECT_FALSE(Shared<UISystem>().IsPointerOverUI());
}

TEST_F(Pointer, AHandlerMayDestroyTheWholeScreen) {
    Get<Button>("Quit")->clicked.Add([&] { root->Destroy(); });
    const Vector2 center = ui.CenterOf("Quit");
    // Both clicks are fed with no frame between them, so the second arrives for a screen that the
    // first one destroys. The name is recorded once because the fixture's handler was added before
    // the destroying one.
    for (const EPointerPhase phase : {EPointerPhase::Down, EPointerPhase::Up, EPointerPhase::Down, EPointerPhase::Up}) {
        Shared<Input>().Feed(PointerInput{phase, center});
    }
    harness.Frames(2);
    EXPECT_FALSE(Shared<UISystem>().Selected());
    EXPECT_THAT(clicks, ElementsAre("Quit"));
}

TEST_F(Pointer, ADragScrollsTheListAndSuppressesTheClick) {
    const auto list = Get<ScrollView>("List");
    const int bottom = Place("Two")[1];
    EXPECT_FALSE(ui.CanTap("Last entry"));
    ui.Drag(ui.CenterOf("Two"), ui.CenterOf("Two") + Vector2(0, 100));
    harness.Advance(1);
    // The row follows the pointer by exactly the 100 it moved and does not drift on in the time
    // after; the same gesture is no click, although it began on a button.
    EXPECT_EQ(Place("Two")[1], bottom + 100);
    EXPECT_THAT(clicks, IsEmpty());

    ui.Wheel("List", -50);
    // Position 0 is the end of the list and 1 its start, so a long turn of the wheel stops at the
    // last entry.
    EXPECT_NEAR(list->VerticalPosition(), 0, 1e-4);
    EXPECT_FALSE(ui.CanTap("First entry")) << "the mask hides it from the pointer too";
    ui.Tap("Last entry");
    EXPECT_THAT(clicks, ElementsAre("Four"));

    // With three entries gone the content is shorter than the scroll offset allows for, and the
    // offset must return to 0 by itself.
    for (const char* name : {"Two", "Three", "Four"}) NodeNamed(name)->SetActive(false);
    harness.Frame();
    EXPECT_EQ(list->Content()->AnchoredPosition().y, 0) << "content that has shrunk comes back into view";
}

TEST_F(Pointer, AFlingCoastsOn) {
    const Vector2 start = ui.CenterOf("Two");
    ui.Send(PointerInput{EPointerPhase::Down, start});
    // The finger moves only 20 and lets go at once. More than 100 at the end can therefore only
    // come from the speed it had.
    ui.Send(PointerInput{EPointerPhase::Move, start + Vector2(0, 20)});
    ui.Send(PointerInput{EPointerPhase::Up, start + Vector2(0, 20)});
    harness.Advance(2);
    EXPECT_GT(Get<ScrollView>("List")->Content()->AnchoredPosition().y, 100);
}

TEST_F(Pointer, TogglesAndSlidersNotifyOnlyOfChanges) {
    std::vector<float> heard;
    const auto toggle = Get<Toggle>("Agree");
    const auto slider = Get<Slider>("Volume");
    toggle->changed.Add([&](bool on) { heard.push_back(on ? 10 : -10); });
    slider->changed.Add([&](float value) { heard.push_back(value); });

    ui.Tap("I understand");
    EXPECT_TRUE(NodeNamed("Check")->IsSwitchedOn());
    toggle->SetOn(true);
    toggle->SetOnWithoutNotify(false);
    slider->SetValueWithoutNotify(0.25f);
    slider->SetValue(0.25f);
    slider->SetValue(7);
    // The tap gives 10. Setting the toggle to what it already is, and both silent setters, give
    // nothing, nor does setting 0.25 again. The 7 is limited to 1, which is a change from 0.25 and
    // is heard as 1.
    EXPECT_THAT(heard, ElementsAre(10, 1));

    ui.Drag(ui.CenterOf("Volume/Track/Handle"), ui.CenterOf("Volume"));
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-3);
    EXPECT_NEAR(ui.CenterOf("Volume/Track/Handle").x, ui.CenterOf("Volume").x, 0.5f);
    ui.Tap("Health");
    // A tap on this slider leaves its value alone.
    EXPECT_EQ(Get<Slider>("Health")->Value(), 0.7f);
}

TEST_F(Pointer, TheStickSteersWhileAnotherFingerTapsAndLetsGoWithTheFocus) {
    const Input& input = Shared<Input>();
    const Vector2 start = ui.CenterOf("Stick");
    ui.Send(PointerInput{EPointerPhase::Down, start, 1});
    // Touching down is no deflection, wherever the finger lands.
    EXPECT_EQ(input.Stick(EStick::TouchStick), Vector2(0)) << "the base comes to the finger";
    // 400 is far beyond the stick's reach, so the value stops at 1. Finger 1 stays down while the
    // button is tapped.
    ui.Send(PointerInput{EPointerPhase::Move, start + Vector2(0, 400), 1});
    ui.Tap("Deploy");
    EXPECT_NEAR(input.Stick(EStick::TouchStick).y, 1, 1e-4);
    EXPECT_THAT(clicks, ElementsAre("Deploy"));

    // Finger 1 is never lifted: losing the focus has to release the stick, or it would go on
    // steering.
    harness.App().SetFocused(false);
    harness.Frame();
    EXPECT_EQ(input.Stick(EStick::TouchStick), Vector2(0));
    EXPECT_EQ(Get<Rect>("Knob")->AnchoredPosition(), Vector2(0));
}

TEST_F(Pointer, KeysFollowLinksAndNeverReachACoveredButton) {
    Get<Button>("Cancel")->Select();
    ui.Key(EKey::Right);
    ui.Key(EKey::Enter);
    ui.Key(EKey::Escape);
    EXPECT_THAT(clicks, ElementsAre("Quit", "Back"));

    const auto close = EngineHarness::Spawn("Kit/CloseButton", Cover())->GetComponent<Button>();
    // Assigns the list where the fixture's handlers append to it. A covered button that still
    // heard the enter key would add its name after "Close" and fail the comparison.
    close->clicked.Add([&] { clicks = {"Close"}; });
    ui.Key(EKey::Escape);
    ui.Key(EKey::Enter);
    EXPECT_THAT(clicks, ElementsAre("Close"));
}

TEST(NestedScrolling, EachDirectionGoesToTheViewThatScrollsThatWay) {
    UIFixture f(R"("Strip": {"extends": "Kit/Strip", "Rect": {"size": 400}, "children": {
        "Viewport/Content/Card": {"extends": "Kit/List", "Rect": {"width": 600},
                                  "children": {"Viewport/Content/Story": {"Rect": {"height": 800}}}}}})");
    const Vector2 center = f.ui.CenterOf("Strip");
    f.ui.Drag(center, center + Vector2(-50, 5));
    f.ui.Drag(center, center + Vector2(5, 100));
    // The card is 600 wide in a strip of 400, so 50 of a possible 200 is 0.25. The story is 800
    // high in 400, so 100 of 400 from the top leaves 0.75. The 5 across the main direction moves
    // neither view.
    EXPECT_NEAR(f.Get<ScrollView>("Strip")->HorizontalPosition(), 0.25f, 1e-3);
    EXPECT_NEAR(f.Get<ScrollView>("Card")->VerticalPosition(), 0.75f, 1e-3);

    f.Get<ScrollView>("Strip")->SetHorizontalPosition(1);
    EXPECT_EQ(f.Place("Card")[0], f.Place("Strip")[0] - 200);
}
