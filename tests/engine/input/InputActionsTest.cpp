/*
 * Feeds made-up keys, sticks, pointers and pads to the input system and checks what an
 * InputActions component makes of them. Listen writes an action's events down as short texts, and
 * Heard hands these over and empties the record, so an expectation covers what came since the last
 * call. The fixture starts in the "Player" map, and tests of "UI" actions switch first. Some tests
 * read an action's value or the last used device instead.
 */
#include "engine/input/InputActions.h"

#include <gmock/gmock.h>

#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "support/engine/UIDriver.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Actions : public testing::Test {
protected:
    Actions() { input->SwitchMap("Player"); }

    // One decimal is kept, so a diagonal of 0.707 reads "0.7". The map is named because an action
    // such as "PauseGame" is in both.
    void Listen(std::string_view map, std::string_view action) {
        input->Find(map, action)->anyPhase.Add([this](const ActionEvent& event) {
            heard.push_back(fmt::format("{} {:.1f} {:.1f}", EnumName(event.phase), event.value.x, event.value.y));
        });
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    // Sends the press alone: the key stays down until a test sends a KeyInput with false.
    void Hold(EKey key) { ui.Send(KeyInput{key}); }

    /// Before the harness, whose end cancels the actions that are still held.
    std::vector<std::string> heard;
    EngineHarness harness;
    UIDriver ui{harness};
    Ref<InputActions> input = Node::Create("Input")->AddComponent<InputActions>();
};

}  // namespace

TEST_F(Actions, MoveReportsOnlyChanges) {
    Listen("Player", "Move");
    // W gives (0, 1). D makes that (1, 1), which is brought to length one, about (0.71, 0.71). The
    // action is already under way, so this is a further Performed with no second Started. The idle
    // frames and the key's own repeat add nothing.
    Hold(EKey::W);
    harness.Frames(3);
    Hold(EKey::D);
    ui.Send(KeyInput{.key = EKey::D, .repeat = true});
    EXPECT_THAT(Heard(), ElementsAre("Started 0.0 1.0", "Performed 0.0 1.0", "Performed 0.7 0.7"));

    // Without focus a release might not arrive, so W and D must count as let go here though no
    // release was sent.
    harness.App().SetFocused(false);
    harness.Frame();
    EXPECT_EQ(Heard().back(), "Cancelled 0.0 0.0");
}

TEST_F(Actions, APressAndReleaseWithinOneFrameIsNotLost) {
    Listen("Player", "WeaponSkill");
    // Feed puts the press in ahead of the release that Send brings. At the end of the frame the
    // key is up again, so a look at the final state alone would miss it.
    Shared<Input>().Feed(KeyInput{EKey::Space});
    ui.Send(KeyInput{EKey::Space, false});
    EXPECT_THAT(Heard(), ElementsAre("Started 1.0 0.0", "Performed 1.0 0.0", "Cancelled 0.0 0.0"));
}

TEST_F(Actions, SwitchingMapsCancelsAndRereadsButDoesNotRefire) {
    // The switch happens inside the event of the very action that is being handled, so the map
    // changes while its actions are being worked through.
    input->Find("PauseGame")->performed.Add([&](const ActionEvent&) { input->SwitchMap("UI"); });
    Hold(EKey::Right);
    // Listening begins after Right went down, so Move's start is not in the record, just its
    // cancelling by the switch. The "UI" actions stay silent although Right and Escape are both
    // down.
    Listen("Player", "Move");
    Listen("UI", "PauseGame");
    Listen("UI", "Navigate");
    Hold(EKey::Escape);
    harness.Frames(2);
    EXPECT_THAT(Heard(), ElementsAre("Cancelled 0.0 0.0"));

    input->SwitchMap("Player");
    // The value is right at once after the switch, while the events wait for the next frame.
    EXPECT_EQ(input->Find("Move")->Value(), Vector2(1, 0));
    harness.Frame();
    EXPECT_THAT(Heard(), ElementsAre("Started 1.0 0.0", "Performed 1.0 0.0"));
    // Had the held Escape fired PauseGame again, the handler above would have gone back to "UI".
    EXPECT_EQ(input->CurrentMap(), "Player") << "Escape is still down";
}

TEST_F(Actions, AStickNavigatesInWholeSteps) {
    input->SwitchMap("UI");
    Listen("UI", "Navigate");
    // A lean of 0.3 is too small for a step. One of (-0.7, 0.2) becomes the whole step (-1, 0),
    // and going on to (-0.9, 0.1) is still that step, so it reports nothing new.
    ui.Send(StickInput{EStick::LeftStick, {-0.3f, 0}});
    EXPECT_THAT(Heard(), IsEmpty());
    ui.Send(StickInput{EStick::LeftStick, {-0.7f, 0.2f}});
    ui.Send(StickInput{EStick::LeftStick, {-0.9f, 0.1f}});
    EXPECT_THAT(Heard(), ElementsAre("Started -1.0 0.0", "Performed -1.0 0.0"));
}

TEST_F(Actions, AimIsTheMouseUnlessAPluggedPadsStickLeans) {
    const auto aim = input->Find("AimDirection");
    ui.Send(PadPlugged{true});
    ui.Send(PointerInput{EPointerPhase::Move, {300, 200}});
    // A lean of 0.1 is too slight to take over, so the aim stays at the pointer's position in
    // spite of the plugged pad.
    ui.Send(StickInput{EStick::RightStick, {0.1f, 0}});
    EXPECT_EQ(aim->Value(), Vector2(300, 200));
    EXPECT_FALSE(input->Find("AimActivate")->IsPressed());

    ui.Send(StickInput{EStick::RightStick, {0, 0.5f}});
    EXPECT_EQ(aim->Value(), Vector2(0, 0.5f));
    EXPECT_TRUE(input->Find("AimActivate")->IsPressed());
    // The stick was not let go of first: unplugging alone has to end the press.
    ui.Send(PadPlugged{false});
    EXPECT_FALSE(input->Find("AimActivate")->IsPressed());
}

TEST_F(Actions, EveryPressWithinOneFrameIsHeardOnce) {
    input->SwitchMap("UI");
    Listen("UI", "Navigate");
    // Two taps must give two full rounds of start, perform and cancel, not one merged press.
    ui.Keys({.key = EKey::Right}, 2);
    EXPECT_THAT(Heard(), ElementsAre("Started 1.0 0.0", "Performed 1.0 0.0", "Cancelled 0.0 0.0", "Started 1.0 0.0",
                                     "Performed 1.0 0.0", "Cancelled 0.0 0.0"));
    harness.Frames(30);
    EXPECT_THAT(Heard(), IsEmpty()) << "released keys do not repeat";
}

TEST_F(Actions, AHeldStepRepeatsAfterTheDelayButAButtonDoesNot) {
    input->SwitchMap("UI");
    std::vector<double> repeats;
    input->Find("Navigate")->performed.Add([&](const ActionEvent& event) {
        // The first step is a Performed too. The flag keeps it out, so the list holds the times of
        // repeats alone.
        if (event.repeat) repeats.push_back(Time::RealNow());
    });
    int submits = 0;
    input->Find("Submit")->performed.Add([&](const ActionEvent&) { ++submits; });

    const double start = Time::RealNow();
    Hold(EKey::Enter);
    Hold(EKey::PadDown);
    harness.Advance(1);
    // Repeats at 0.4, 0.5 and so on up to 1.0 seconds would be seven. The range leaves room for
    // where the frames fall.
    ASSERT_THAT(repeats, testing::SizeIs(testing::AllOf(testing::Ge(5), testing::Le(7))));
    EXPECT_NEAR(repeats.front() - start, 0.4, 0.05);
    EXPECT_NEAR(repeats[1] - repeats[0], 0.1, 0.05);
    EXPECT_EQ(submits, 1);

    // The stick has no repeat of its own either.
    ui.Send(KeyInput{EKey::PadDown, false});
    repeats.clear();
    ui.Send(StickInput{EStick::LeftStick, {0, 0.9f}});
    // Shorter than the delay of 0.4 seconds, so the first step has come but no repeat yet.
    harness.Advance(0.3f);
    EXPECT_THAT(repeats, IsEmpty());
    // A lean of 0.4 is enough to keep the step going, and by the end of this stretch the delay is
    // well past.
    ui.Send(StickInput{EStick::LeftStick, {0.1f, 0.4f}});
    harness.Advance(0.5f);
    EXPECT_FALSE(repeats.empty()) << "a lean that eases off a little is still held";
    ui.Send(StickInput{EStick::LeftStick, {0, 0.2f}});
    // Cleared after the stick has dropped to 0.2, so a repeat from before that can't be counted.
    repeats.clear();
    harness.Advance(1);
    EXPECT_THAT(repeats, IsEmpty());
}

TEST_F(Actions, TheDeviceLastUsedIsTheOneThatLastPressedOrLeaned) {
    std::vector<EInputDevice> changes;
    Shared<Input>().deviceChanged.Add([&](EInputDevice device) { changes.push_back(device); });
    // The order matters, as a case that changes nothing must keep the device of the one before.
    // Moving the pointer, a slight lean and a release do not count as use.
    const std::pair<InputEvent, EInputDevice> cases[] = {
        {KeyInput{EKey::W}, EInputDevice::Keyboard},
        {PointerInput{EPointerPhase::Move, {10, 10}}, EInputDevice::Keyboard},
        {StickInput{EStick::LeftStick, {0.1f, 0}}, EInputDevice::Keyboard},
        {StickInput{EStick::RightStick, {0, 0.6f}}, EInputDevice::Pad},
        {KeyInput{EKey::W, false}, EInputDevice::Pad},
        {PointerInput{EPointerPhase::Down, {10, 10}}, EInputDevice::Pointer},
        {KeyInput{EKey::PadSouth}, EInputDevice::Pad},
        {TextInput{"a"}, EInputDevice::Keyboard},
        {WheelInput{{0, -1}}, EInputDevice::Pointer},
        {KeyInput{EKey::PadStart}, EInputDevice::Pad},
        {StickInput{EStick::TouchStick, {1, 0}}, EInputDevice::Pad},
    };
    for (const auto& [event, device] : cases) {
        ui.Send(event);
        EXPECT_EQ(Shared<Input>().LastDevice(), device) << event.index();
    }
    // The first W is a change as well. After it come Pad, Pointer, Pad, Keyboard, Pointer and Pad,
    // which makes seven. The last stick finds Pad already set.
    EXPECT_EQ(changes.size(), 7u) << "once for each change";
}

// As a view appears over the battle: what is held then is the battle's, until it is let go and pressed again. A button
// fires only as it goes down anyway, and one held down, as to aim, goes on.
TEST_F(Actions, AKeyHeldBackPressesNothingUntilPressedAgain) {
    input->SwitchMap("UI");
    Listen("UI", "Navigate");
    Listen("UI", "Submit");
    Hold(EKey::D);
    ui.Send(StickInput{EStick::LeftStick, {0, 0.9f}});
    Hold(EKey::Enter);
    // Still within the repeat delay, so the steps so far are the first ones, and the next line
    // drops them from the record.
    harness.Advance(0.2f);
    Heard();
    Shared<Input>().HoldBackHeldKeys();
    harness.Advance(1);
    // If D still counted, W would make a diagonal of 0.7 and 0.7. If the stick did, W would change
    // nothing, as both point up.
    Hold(EKey::W);
    ui.Send(KeyInput{EKey::W, false});
    EXPECT_THAT(Heard(), ElementsAre("Cancelled 0.0 0.0", "Started 0.0 1.0", "Performed 0.0 1.0", "Cancelled 0.0 0.0"))
        << "the step let go of at once, no repeat, W alone steps, and the button held down stays so";
    for (const EKey key : {EKey::D, EKey::Enter}) ui.Send(KeyInput{key, false});
    ui.Send(StickInput{EStick::LeftStick, {}});
    // Drops what letting go reported, such as the end of Submit. From here the same keys must work
    // as usual.
    Heard();
    Hold(EKey::D);
    Hold(EKey::Enter);
    EXPECT_THAT(Heard(), ElementsAre("Started 1.0 0.0", "Performed 1.0 0.0", "Started 1.0 0.0", "Performed 1.0 0.0"));
}

TEST(InputDevice, APadThereFromTheStartIsTheDeviceUntilSomethingIsUsed) {
    for (const bool usedFirst : {false, true}) {
        // A new harness for each round, so that the first round runs with nothing used before the
        // pad is plugged in.
        EngineHarness harness;
        UIDriver ui(harness);
        if (usedFirst) ui.Send(PointerInput{EPointerPhase::Down, {10, 10}});
        ui.Send(PadPlugged{.connected = true});
        EXPECT_EQ(Shared<Input>().LastDevice(), usedFirst ? EInputDevice::Pointer : EInputDevice::Pad);
    }
}
