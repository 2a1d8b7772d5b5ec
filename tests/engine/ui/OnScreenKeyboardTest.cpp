#include "engine/ui/OnScreenKeyboard.h"

#include "UIFixture.h"
#include "engine/core/Shared.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

using namespace Engine;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

/// What the field told; it outlives the run, which tells more as it ends.
struct Heard {
    std::vector<std::string> submitted;
    std::vector<std::string> ended;
};

/// A field with a button beneath it, as a popup has; the focus is on the field, as the pad left it.
class PadTyping : public testing::Test, protected Heard, public UIFixture {
protected:
    PadTyping()
        : UIFixture(R"("Email": {"extends": "Kit/Field", "Rect": {"anchor": "top", "width": 800, "margin": 40},
                        "children": {"Viewport/Placeholder": {"Label": {"text": "you@example.com"}}}},
                       "Send": {"extends": "Kit/MainButton", "Rect": {"anchor": "bottom", "margin": 40}})") {
        field->submitted.Add([this](const std::string& text) { submitted.push_back(text); });
        field->editEnded.Add([this](const std::string& text) { ended.push_back(text); });
        ui.Key(EKey::PadUp);
        field->Select();
        harness.Frame();
    }

    static std::string Focused() {
        const Ref<Control> focused = Shared<UISystem>().Focused();
        return focused ? focused->GetNode()->name : "";
    }

    /// The focus after each press.
    std::vector<std::string> Walk(std::initializer_list<EKey> keys) {
        std::vector<std::string> seen;
        for (const EKey key : keys) {
            ui.Key(key);
            seen.push_back(Focused());
        }
        return seen;
    }

    Ref<Node> Keyboard() const {
        const Ref<OnScreenKeyboard> keyboard = OnScreenKeyboard::Current();
        return keyboard ? keyboard->GetNode() : nullptr;
    }

    /// What the keyboard shows of the text, and whether it shows the field's hint.
    std::pair<std::string, bool> Preview() const {
        const Ref<Node> preview = Keyboard()->Find("Panel/Preview/Viewport");
        return {preview->Find("Line/Text")->GetComponent<Label>()->GetText(), preview->Find("Hint")->IsActiveInScene()};
    }

    Ref<TextField> field = Get<TextField>("Email");
};

}  // namespace

TEST_F(PadTyping, SouthOnAFieldOpensTheKeyboardWhichAloneTakesTheFocus) {
    ASSERT_EQ(Focused(), "Email");
    ui.Key(EKey::PadSouth);
    const Ref<OnScreenKeyboard> keyboard = OnScreenKeyboard::Current();
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(keyboard->Field(), field);
    EXPECT_EQ(Focused(), "1") << "its first key";
    EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown());

    std::vector<std::string> reachable;
    for (const Ref<Control>& control : Shared<UISystem>().NavigableControls()) {
        reachable.push_back(control->GetNode()->Path());
    }
    EXPECT_EQ(reachable.size(), 45u) << "digits, letters, @, _, -, +, ., shift, erase, close and done";
    EXPECT_THAT(reachable, Each(StartsWith("OnScreenKeyboard/"))) << "nothing beneath it";
    EXPECT_FALSE(ui.CanTap("Send"));
    EXPECT_EQ(Preview(), std::pair(std::string(), true));
    EXPECT_TRUE(ui.Find("you@example.com")) << "the field's hint, over the keys";
    EXPECT_THAT(ended, IsEmpty()) << "the field is still being edited";
}

TEST_F(PadTyping, TheDPadWalksTheKeysSouthTypesAndShiftGivesOneCapital) {
    ui.Key(EKey::PadSouth);
    EXPECT_THAT(Walk({EKey::PadRight, EKey::PadDown, EKey::PadDown, EKey::PadLeft}), ElementsAre("2", "w", "s", "a"));
    ui.Key(EKey::PadSouth);
    EXPECT_EQ(Walk({EKey::PadDown}), std::vector<std::string>{"Shift"});
    ui.Key(EKey::PadSouth);
    EXPECT_TRUE(OnScreenKeyboard::Current()->IsShifted());
    EXPECT_TRUE(ui.Find("Q")) << "the letters show in capitals";
    ui.Key(EKey::PadUp);
    ui.Keys({.key = EKey::PadSouth}, 2);
    EXPECT_EQ(field->GetText(), "aAa") << "shift lasts for one character";
    EXPECT_FALSE(OnScreenKeyboard::Current()->IsShifted());

    ui.Key(EKey::PadDown);
    ui.Keys({.key = EKey::PadRight}, 8);
    ASSERT_EQ(Focused(), "Erase");
    ui.Key(EKey::PadSouth);
    EXPECT_EQ(field->GetText(), "aA");
    harness.Frame();
    EXPECT_EQ(Preview(), std::pair(std::string("aA"), false));
    EXPECT_THAT(submitted, IsEmpty());
}

TEST_F(PadTyping, EastClosesItAndTheFocusGoesBackToTheFieldWhichKeepsTheText) {
    field->SetText("me");
    ui.Key(EKey::PadSouth);
    ui.Key(EKey::PadSouth);
    EXPECT_EQ(field->GetText(), "me1") << "typed at the end";
    ui.Key(EKey::PadEast);
    EXPECT_FALSE(OnScreenKeyboard::Current());
    EXPECT_EQ(Focused(), "Email");
    EXPECT_TRUE(Shared<Input>().isTyping);
    harness.Frames(2);
    EXPECT_FALSE(Keyboard());
    EXPECT_EQ(Focused(), "Email");
    EXPECT_THAT(submitted, IsEmpty());
    EXPECT_THAT(ended, IsEmpty());

    ui.Key(EKey::PadDown);
    EXPECT_EQ(Focused(), "Send") << "the view beneath has the keys again";
}

TEST_F(PadTyping, DoneClosesItAndTheFieldHearsTheEnterKey) {
    ui.Key(EKey::PadSouth);
    ui.Key(EKey::PadSouth);
    ui.Key({.key = EKey::Tab, .shift = true});
    ASSERT_EQ(Focused(), "Done") << "the last key";
    ui.Key(EKey::PadSouth);
    EXPECT_FALSE(OnScreenKeyboard::Current());
    EXPECT_EQ(Focused(), "Email");
    EXPECT_THAT(submitted, ElementsAre("1"));
    EXPECT_THAT(ended, ElementsAre("1"));
}

TEST_F(PadTyping, TheKeyboardAndTouchKeepTheirWays) {
    ui.Key(EKey::Enter);
    ui.Type("a b");
    ui.Tap("Email");
    ui.Key(EKey::Space);
    EXPECT_FALSE(Keyboard());
    EXPECT_EQ(field->GetText(), "a b");
    EXPECT_THAT(submitted, ElementsAre(""));

    field->readOnly = true;
    ui.Key(EKey::PadSouth);
    EXPECT_FALSE(Keyboard()) << "nothing to type into";
}

TEST_F(PadTyping, AFieldThatGoesAwayTakesItsKeyboardAlong) {
    ui.Key(EKey::PadSouth);
    field->GetNode()->SetActive(false);
    harness.Frame();
    EXPECT_FALSE(OnScreenKeyboard::Current());
    harness.Frame();
    EXPECT_FALSE(Keyboard());
    ui.Key(EKey::PadDown);
    EXPECT_EQ(Focused(), "Send");
}
