/*
 * Drives buttons with pointer input and checks their look, scale, click handler and sound. The
 * fixture's templates give each state its own colour, so a test can read the state back from the
 * image on show. Add() puts the button under test into the shared field that the other helpers
 * use, so it has to come first.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/UIButtonLock.h"
#include "framework/ui/UITest.h"

using namespace Engine;
using Tovrin::UIButtonBase;
using enum UIButtonBase::StateButton;

namespace {

struct GameButton : UITest {
    GameButton()
        : UITest(
              {{"templates/Coloured.json", R"({"extends": "Common/Button", "UIButtonBase": {
                       "colorImage": {"normal": [0, 0, 0], "highlight": [1, 0, 0], "pressed": [2, 0, 0], "selected": [3, 0, 0], "disabled": [4, 0, 0]},
                       "buttonSprites": {"pressed": "Kit/Check"}}})"},
               {"templates/Stiff.json", R"({"extends": "Coloured", "UIButtonBase": {"usingScaleAnimation": false}})"},
               {"templates/Locked.json",
                R"({"Rect": {"size": 88}, "UIButtonLock": {"isLocked": true, "lockTarget": "Lock"},
                       "children": {"Lock": {"active": false}}})"}}) {}

    void Add(std::string_view address) { button = SpawnAs<UIButtonBase>(address, screenRoot); }

    /// The colours above have the state's number as their red.
    UIButtonBase::StateButton Look() const {
        // A red of 2 becomes PRESSED, for example. This works while the enum's values match the
        // numbers in the Coloured template, so both have to change together.
        return UIButtonBase::StateButton(RoundToInt(button->imageTarget->GetColor().r));
    }
    Vector3 Scale() const { return button->GetNode()->LocalScale(); }
    void Mouse(EPointerPhase phase, Vector2 point) { player.Send(PointerInput{phase, point}); }

    Ref<UIButtonBase> button;
};

TEST_F(GameButton, ItGoesThroughItsFiveLooks) {
    Add("Coloured");
    EXPECT_EQ(Look(), NORMAL);
    Mouse(EPointerPhase::Move, CenterOf(button));
    EXPECT_EQ(Look(), HIGHLIGHT);
    // The point lies in the corner of the screen, off the button, so the highlight has to go.
    Mouse(EPointerPhase::Move, {1, 1});
    EXPECT_EQ(Look(), NORMAL);

    Mouse(EPointerPhase::Down, CenterOf(button));
    EXPECT_EQ(Look(), PRESSED);
    EXPECT_EQ(Scale(), Vector3(0.97f, 0.97f, 0));
    Mouse(EPointerPhase::Up, CenterOf(button));
    EXPECT_EQ(Look(), SELECTED);
    EXPECT_EQ(Scale(), kOne);
    // The template gives a sprite to the pressed state alone. The button is now selected, so the
    // sprite must be left over from the press.
    EXPECT_TRUE(button->imageTarget->GetSprite()) << "a state without a sprite keeps the last";

    // A click leaves the button selected until the UI system's selection is cleared, which brings
    // back the normal look for the next press.
    Shared<UISystem>().Select(nullptr);
    EXPECT_EQ(Look(), NORMAL);
    Mouse(EPointerPhase::Down, CenterOf(button));
    // The button is disabled between press and release. The release must neither select it nor
    // leave it at the pressed scale.
    button->SetInteractable(false);
    Mouse(EPointerPhase::Up, CenterOf(button));
    EXPECT_EQ(Look(), DISABLED);
    EXPECT_EQ(Scale(), kOne);
}

TEST_F(GameButton, WithoutScalingAPressShowsNothing) {
    Add("Stiff");
    // The handler and the animation are called directly, without the pointer's route through the
    // UI, so that the template's usingScaleAnimation setting is what holds the effect back.
    button->OnPointerDown({});
    button->PlayAnimationManually().Forget();
    EXPECT_NE(Look(), PRESSED);
    EXPECT_EQ(Scale(), kOne);
}

TEST_F(GameButton, TheSoundFollowsTheHandlerAndNeitherComesWhileDisabled) {
    Add("Coloured");
    int clicks = 0;
    button->Initialize("Buy", [&] { ADD_FAILURE(); }, /*isInteractable=*/false);
    TapOver(button);
    // The sound root is absent as long as no sound has been played, so its absence proves the
    // silence.
    EXPECT_FALSE(Scenes::Find("SoundFXRoot"));

    // This replaces the failing handler and makes the button interactable again. The handler picks
    // the sound type during the click, so finding the Positive sound afterwards shows that the
    // sound is chosen after the handler has run.
    button->Initialize("", [&] {
        ++clicks;
        button->SetButtonSoundType(Orbisvale::EButtonSoundType::Positive);
    });
    player.Tap("Buy");
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scenes::Find("SoundFXRoot")->Child(0)->name, "Sounds/sfx_Positive");
}

TEST_F(GameButton, TheDataHandlerNeedsData) {
    Add("Coloured");
    std::vector<int> given;
    // The same button is set up twice, first with 7 and then with an empty value. The second tap
    // must not reach the handler, where any_cast would throw on the empty value.
    for (const std::any& data : {std::any(7), std::any()}) {
        button->Initialize(data, "", [&](const std::any& value) { given.push_back(std::any_cast<int>(value)); });
        TapOver(button);
    }
    EXPECT_THAT(given, testing::ElementsAre(7));
}

TEST_F(GameButton, ALockedOneShowsItsSignAndStillClicks) {
    Add("Locked");
    bool clicked = false;
    button->Initialize("", [&] { clicked = true; });
    TapOver(button);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(Scenes::Find("Lock"));
    button.As<Tovrin::UIButtonLock>()->SetLocked(false);
    EXPECT_FALSE(Scenes::Find("Lock"));
}

TEST_F(GameButton, EveryCommonTemplateLoads) {
    for (const std::string& address : Assets::List("templates")) {
        if (address.starts_with("Common/")) EXPECT_NO_THROW(Assets::Require<Node>(address)) << address;
    }
}

}  // namespace
