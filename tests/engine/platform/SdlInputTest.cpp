/*
 * Plays SDL events through an SdlInput and checks what the shared Input then reports. Pad events
 * come from virtual joysticks, pointer events are built by hand. The fixture installs itself as
 * Input's filter, so the presses, repeats and stick leans passed to it gather in its vectors in
 * order. What is set on a virtual pad shows only after the next Pump.
 */
#include "engine/platform/SdlInput.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;

class SdlInputTest : public testing::Test, InputFilter {
protected:
    SdlInputTest() { Shared<Input>().SetFilter(this); }

    // SDL_PollEvent also updates the joysticks, so whatever was set on a virtual pad since the
    // last call becomes events here. FinishEvents comes after the last of them: a stick's two axes
    // arrive as separate events.
    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) translator.Translate(event);
        translator.FinishEvents();
        harness.Frame();
    }

    /// A pad as the system sees it: plugged in at once.
    SDL_Joystick* PlugPad() {
        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                     SDL_CONTROLLER_BUTTON_MAX, 0);
        // SDL_JoystickFromInstanceID finds only a joystick that has been opened, and the fixture
        // opens none itself: the translator has to see the added device first.
        Pump();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    }

    static void Unplug(SDL_Joystick* pad) {
        // Detaching takes a device index, and indexes shift when a pad goes; the instance ID stays
        // with its pad, so the index is looked up afresh.
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
        }
    }

    std::vector<std::tuple<int, float, float>> presses;
    std::vector<EKey> repeats;
    /// Each lean of the left stick, with where the stick was as it leant.
    std::vector<std::pair<EKey, Vector2>> leans;
    EngineHarness harness;
    SdlInput translator;

private:
    bool Intercept(const InputEvent& event) override {
        const auto* pointer = std::get_if<PointerInput>(&event);
        if (pointer && pointer->phase == EPointerPhase::Down) {
            presses.emplace_back(pointer->pointer, pointer->position.x, pointer->position.y);
        }
        return false;
    }
    void HandleUnclaimed(const KeyInput& press) override {
        if (press.repeat) repeats.push_back(press.key);
        // This depends on the order of EKey: StickUp and whatever follows it count as stick keys.
        // The stick is read during the call, so a lean told too early would carry a half-updated
        // position.
        if (!press.repeat && press.key >= EKey::StickUp)
            leans.emplace_back(press.key, Shared<Input>().Stick(EStick::LeftStick));
    }
    void HandleClaimed(const KeyInput&) override {}
    void FinishInput() override {}
    void ReleasePointers() override {}
};

TEST_F(SdlInputTest, PointersArriveInPixelsFromTheBottomAndFingersReuseTheirNumbers) {
    Screen::SetSize(800, 400);
    translator.pixelsPerPoint = Vector2(2);
    translator.Translate(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 20}});
    const std::pair<Uint32, SDL_FingerID> touches[] = {
        {SDL_FINGERDOWN, 71}, {SDL_FINGERDOWN, 5}, {SDL_FINGERUP, 71}, {SDL_FINGERDOWN, 90}};
    for (const auto& [type, finger] : touches) {
        translator.Translate({.tfinger = {.type = type, .fingerId = finger, .x = 0.5f, .y = 0.25f}});
    }
    harness.Frame();
    // The mouse stands for the middle of its point: (10 + 0.5) x 2 = 21 across, 400 - (20 + 0.5) x
    // 2 = 359 up. Fingers come as fractions of the screen: 0.5 x 800 = 400, 400 - 0.25 x 400 =
    // 300. Finger 71 takes 0 and finger 5 takes 1; lifting 71 frees 0 for finger 90.
    const decltype(presses) expected{{kMousePointer, 21, 359}, {0, 400, 300}, {1, 400, 300}, {0, 400, 300}};
    EXPECT_EQ(presses, expected);
}

TEST_F(SdlInputTest, APadWorksFromWhenItIsPluggedInUntilItIsPulled) {
    SDL_Joystick* pad = PlugPad();
    // SDL's vertical axis grows downwards, so its minimum is a stick pushed fully up: (0, 1).
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Pump();
    EXPECT_EQ(Shared<Input>().Stick(EStick::LeftStick), Vector2(0, 1));
    EXPECT_TRUE(Shared<Input>().IsDown(EKey::PadSouth));

    Unplug(pad);
    Pump();
    EXPECT_EQ(Shared<Input>().Stick(EStick::LeftStick), Vector2(0));
    EXPECT_FALSE(Shared<Input>().IsDown(EKey::PadSouth));
}

TEST_F(SdlInputTest, AStickIsToldWhereBothItsAxesCameToInAPoll) {
    SDL_Joystick* pad = PlugPad();
    // 32767 x 7 / 10 is 22936 in whole numbers, 0.7 of the full range.
    constexpr Sint16 kAslant = SDL_JOYSTICK_AXIS_MAX * 7 / 10;
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, kAslant);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -kAslant);
    Pump();
    ASSERT_EQ(leans.size(), 1);
    EXPECT_NEAR(leans[0].second.x, 0.7f, 0.01f) << "leant aslant, not along the axis that came first";
    EXPECT_NEAR(leans[0].second.y, 0.7f, 0.01f);

    // Told one axis at a time, the stick would pass through (0, 0.7) and seem to lean up. `leans`
    // is not cleared, so a count still at 1 rules that out.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    Pump();
    EXPECT_EQ(leans.size(), 1) << "let go, it leans no other way on its way back";
    EXPECT_EQ(Shared<Input>().Stick(EStick::LeftStick), Vector2(0));
}

TEST_F(SdlInputTest, PullingOnePadLeavesWhatTheOtherHolds) {
    SDL_Joystick* kept = PlugPad();
    SDL_Joystick* pulled = PlugPad();
    SDL_JoystickSetVirtualButton(kept, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(kept, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pulled, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    // A fifth of the way: it must neither beat the other pad's full push nor be mixed into it as
    // an x of 0.2.
    SDL_JoystickSetVirtualAxis(pulled, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX / 5);
    Pump();
    EXPECT_EQ(Shared<Input>().Stick(EStick::LeftStick), Vector2(0, 1)) << "the stick that leans furthest";
    // Pressed last, so that it is the one that repeats.
    for (SDL_Joystick* pad : {pulled, kept}) {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_PRESSED);
        Pump();
    }

    SDL_JoystickSetVirtualButton(pulled, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_RELEASED);
    Pump();
    EXPECT_TRUE(Shared<Input>().IsDown(EKey::PadDown)) << "the other pad still holds it";

    Unplug(pulled);
    Pump();
    EXPECT_TRUE(Shared<Input>().HasPad());
    EXPECT_TRUE(Shared<Input>().IsDown(EKey::PadSouth));
    EXPECT_TRUE(Shared<Input>().IsDown(EKey::PadDown));
    EXPECT_FALSE(Shared<Input>().IsDown(EKey::PadWest));
    EXPECT_EQ(Shared<Input>().Stick(EStick::LeftStick), Vector2(0, 1));
    // Repeats from before the pad was pulled would satisfy the check below on their own.
    repeats.clear();
    harness.Advance(1);
    EXPECT_THAT(repeats, testing::Contains(EKey::PadDown)) << "the held button still repeats";

    Unplug(kept);
    Pump();
    EXPECT_FALSE(Shared<Input>().IsDown(EKey::PadSouth));
    EXPECT_EQ(Shared<Input>().Stick(EStick::LeftStick), Vector2(0));
}

}  // namespace
