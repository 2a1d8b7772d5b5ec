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

    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) translator.Translate(event);
        harness.Frame();
    }

    std::vector<std::tuple<int, float, float>> presses;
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
    void HandleUnclaimed(const KeyInput&) override {}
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
    const decltype(presses) expected{{kMousePointer, 21, 359}, {0, 400, 300}, {1, 400, 300}, {0, 400, 300}};
    EXPECT_EQ(presses, expected);
}

TEST_F(SdlInputTest, APadWorksFromWhenItIsPluggedInUntilItIsPulled) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Pump();
    EXPECT_EQ(Shared<Input>().Stick(EStick::LeftStick), Vector2(0, 1));
    EXPECT_TRUE(Shared<Input>().IsDown(EKey::PadSouth));

    SDL_JoystickDetachVirtual(device);
    Pump();
    EXPECT_EQ(Shared<Input>().Stick(EStick::LeftStick), Vector2(0));
    EXPECT_FALSE(Shared<Input>().IsDown(EKey::PadSouth));
}

}  // namespace
