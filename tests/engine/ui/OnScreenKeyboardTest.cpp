/*
 * Drives the on-screen keyboard the way a gamepad player would: a fixture puts the focus on a text
 * field, pad presses open the keyboard over it, and the tests read back the field's text, the
 * focused key's node name and the keyboard's preview. Presses travel through the UI driver to the
 * focused control, and a key that is pressed writes into the field at its caret. What the field
 * refuses is set before the keyboard is opened. Opening depends on the field having the focus, so
 * tests that reopen the keyboard close it first and let a frame pass.
 */
#include "engine/ui/OnScreenKeyboard.h"

#include "UIFixture.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"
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
    // Filled by the handlers that the fixture adds. Bases are destroyed in reverse order, so this
    // struct, listed before UIFixture, is still alive while UIFixture is torn down and the field
    // may report a last time. As members of PadTyping, the vectors would already be gone by then.
    std::vector<std::string> submitted;
    std::vector<std::string> ended;
};

/// A field with a button beneath it, as a popup has; the focus is on the field, as the pad left it.
class PadTyping : public testing::Test, protected Heard, public UIFixture {
protected:
    // The member `field` is initialised after the UIFixture base has built the screen and before
    // this body runs, so the handlers can be added here. Select comes after the pad press, so the
    // focus ends on the field wherever that press took it.
    PadTyping()
        : UIFixture(R"("Email": {"extends": "Kit/Field", "Rect": {"anchor": "top", "width": 800, "margin": 40},
                        "children": {"Viewport/Placeholder": {"Label": {"text": "you@example.com"}}}},
                       "Send": {"extends": "Kit/MainButton", "Rect": {"anchor": "bottom", "margin": 40}})") {
        field->submitted.Add([this](const std::string& text) { submitted.push_back(text); });
        field->editEnded.Add([this](const std::string& text) { ended.push_back(text); });
        OnScreenKeyboard::UseTemplates({.letters = "Kit/Keyboard", .digits = "Kit/DigitKeyboard"});
        ui.Key(EKey::PadUp);
        field->Select();
        harness.Frame();
    }

    // Gives an empty string when nothing has the focus, so a lost focus shows up as a failed
    // comparison and not as a crash.
    static std::string Focused() {
        const Ref<Control> focused = Shared<UISystem>().Focused();
        return focused ? focused->GetNode()->name : "";
    }

    /// The focus after each press.
    std::vector<std::string> Walk(std::initializer_list<EKey> keys) {
        // The focus is noted after every press and not just at the end, so a walk that takes a
        // wrong turn and still arrives is caught.
        std::vector<std::string> seen;
        for (const EKey key : keys) {
            ui.Key(key);
            seen.push_back(Focused());
        }
        return seen;
    }

    // Null as soon as no keyboard is current. Callers that go on to search the node must know that
    // one is open.
    Ref<Node> Keyboard() const {
        const Ref<OnScreenKeyboard> keyboard = OnScreenKeyboard::Current();
        return keyboard ? keyboard->GetNode() : nullptr;
    }

    /// What the keyboard shows of the text, and whether it shows the field's hint.
    std::pair<std::string, bool> Preview() const {
        // Does not check for null, so a keyboard must be open. The text comes from the part before
        // the caret only; it equals the whole text just while the caret is at the end.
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

    // The paths of all controls that can be navigated to are gathered, so that a control of the
    // view beneath would be seen by its prefix even if the count happened to match.
    std::vector<std::string> reachable;
    for (const Ref<Control>& control : Shared<UISystem>().NavigableControls()) {
        reachable.push_back(control->GetNode()->Path());
    }
    // 10 digits, 26 letters, 5 signs and the 5 keys shift, erase, space, close and done make 46.
    EXPECT_EQ(reachable.size(), 46u) << "digits, letters, @, -, _, +, ., shift, erase, space, close and done";
    EXPECT_THAT(reachable, Each(StartsWith("OnScreenKeyboard/"))) << "nothing beneath it";
    EXPECT_FALSE(ui.CanTap("Send"));
    EXPECT_EQ(Preview(), std::pair(std::string(), true));
    EXPECT_TRUE(ui.Find("you@example.com")) << "the field's hint, over the keys";
    EXPECT_THAT(ended, IsEmpty()) << "the field is still being edited";
}

TEST_F(PadTyping, TheDPadWalksTheKeysSouthTypesAndShiftGivesOneCapital) {
    ui.Key(EKey::PadSouth);
    // From 1, right gives 2, the two steps down pass through w to s, and left gives a, the key
    // that the next press types.
    EXPECT_THAT(Walk({EKey::PadRight, EKey::PadDown, EKey::PadDown, EKey::PadLeft}), ElementsAre("2", "w", "s", "a"));
    ui.Key(EKey::PadSouth);
    EXPECT_EQ(Walk({EKey::PadDown}), std::vector<std::string>{"Shift"});
    ui.Key(EKey::PadSouth);
    EXPECT_TRUE(OnScreenKeyboard::Current()->IsShifted());
    EXPECT_TRUE(ui.Find("Q")) << "the letters show in capitals";
    // Back up to the key named a. Shift changes the letter that is shown and typed, not the node's
    // name, so the walk is the same in capitals.
    ui.Key(EKey::PadUp);
    // The first press types A and uses up the shift, the second types a, which with the a from
    // before makes aAa.
    ui.Keys({.key = EKey::PadSouth}, 2);
    EXPECT_EQ(field->GetText(), "aAa") << "shift lasts for one character";
    EXPECT_FALSE(OnScreenKeyboard::Current()->IsShifted());

    ui.Key(EKey::PadDown);
    // Erase is nine keys to the right of Shift on the same line; one more or fewer would land
    // elsewhere, which the assertion below catches before anything is pressed.
    ui.Keys({.key = EKey::PadRight}, 9);
    ASSERT_EQ(Focused(), "Erase");
    ui.Key(EKey::PadSouth);
    EXPECT_EQ(field->GetText(), "aA");
    harness.Frame();
    EXPECT_EQ(Preview(), std::pair(std::string("aA"), false));
    EXPECT_THAT(submitted, IsEmpty());
}

TEST_F(PadTyping, EastClosesItAndTheFocusGoesBackToTheFieldWhichKeepsTheText) {
    field->SetText("me");
    // Two presses with different work: the first opens the keyboard, the second presses its
    // focused key, 1.
    ui.Key(EKey::PadSouth);
    ui.Key(EKey::PadSouth);
    EXPECT_EQ(field->GetText(), "me1") << "typed at the end";
    ui.Key(EKey::PadEast);
    EXPECT_FALSE(OnScreenKeyboard::Current());
    EXPECT_EQ(Focused(), "Email");
    // Closing the keyboard does not end the edit: the field goes on typing, and neither submitted
    // nor ended has been heard.
    EXPECT_TRUE(Shared<Input>().isTyping);
    // The frames give the closed keyboard time to go away, and the focus must not be lost while it
    // does.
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
    // Going backwards from the first key, 1, wraps round to the last one, so this reaches Done
    // without relying on how the lines are laid out.
    ui.Key({.key = EKey::Tab, .shift = true});
    ASSERT_EQ(Focused(), "Done") << "the last key";
    ui.Key(EKey::PadSouth);
    EXPECT_FALSE(OnScreenKeyboard::Current());
    EXPECT_EQ(Focused(), "Email");
    // Each list holds exactly one entry: Done submits the text once and ends the edit once, even
    // though closing and the enter key happen on the same press.
    EXPECT_THAT(submitted, ElementsAre("1"));
    EXPECT_THAT(ended, ElementsAre("1"));
}

TEST_F(PadTyping, TheKeyboardAndTouchKeepTheirWays) {
    // Enter submits the field while it is still empty, which is why the only submission heard
    // below is the empty text and not "a b". Typing then goes on in the same field.
    ui.Key(EKey::Enter);
    ui.Type("a b");
    ui.Tap("Email");
    // The press of the space key neither opens the keyboard nor adds a character: the text stays
    // "a b".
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
    // The field's node is switched off beneath the open keyboard, without the keyboard being told.
    // It is gone as the current one after a single frame.
    field->GetNode()->SetActive(false);
    harness.Frame();
    EXPECT_FALSE(OnScreenKeyboard::Current());
    harness.Frame();
    EXPECT_FALSE(Keyboard());
    // The focused control has vanished with its keyboard, yet the pad still finds its way to what
    // is left on the screen.
    ui.Key(EKey::PadDown);
    EXPECT_EQ(Focused(), "Send");
}

namespace {

/// Where one step from a key leads, with what the field refuses dimmed and passed over.
struct Step {
    EContentType content;
    // Each character in it is turned down by the key filter; an empty string refuses nothing. The
    // content type can dim keys of its own besides, as Email does with the space.
    const char* refused;
    const char* from;
    EKey key;
    const char* to;
};

}  // namespace

TEST_F(PadTyping, TheDPadGoesRoundTheEdgesAndPassesOverTheKeysThatTheFieldRefuses) {
    // Rows come in pairs that show the difference: from m, right leads to the full stop when
    // nothing is refused, but to Erase when ".+@" is, since the dimmed key is stepped over.
    // Likewise + leads past the dimmed space to Close in an e-mail field.
    const Step steps[] = {
        {EContentType::Any, "", "1", EKey::PadLeft, "0"},
        {EContentType::Any, "", "p", EKey::PadRight, "q"},
        {EContentType::Any, "", "1", EKey::PadUp, "-"},
        {EContentType::Any, "", "-", EKey::PadDown, "1"},
        {EContentType::Any, "", "Done", EKey::PadDown, "9"},
        {EContentType::Any, "", "m", EKey::PadRight, "."},
        // An e-mail has no space in it.
        {EContentType::Email, "", "+", EKey::PadRight, "Close"},
        {EContentType::Email, "", "Close", EKey::PadLeft, "+"},
        // A name keeps letters, digits, - and _, and the space between words.
        {EContentType::Any, ".+@", "m", EKey::PadRight, "Erase"},
        {EContentType::Any, ".+@", "l", EKey::PadRight, "a"},
        {EContentType::Any, ".+@", "_", EKey::PadRight, "Space"},
        {EContentType::Any, ".+@", "p", EKey::PadDown, "l"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(fmt::format("{} then {}, refusing \"{}\"", step.from, static_cast<int>(step.key), step.refused));
        field->contentType = step.content;
        const std::u32string refused = Text::Decode(step.refused);
        // The characters are captured by copy because the filter stays in the field after this
        // round's local string is gone.
        field->keyFilter = [refused](char32_t character) { return refused.find(character) == refused.npos; };
        field->Select();
        ui.Key(EKey::PadSouth);
        const Ref<Node> keyboard = Keyboard();
        ASSERT_TRUE(keyboard);
        // The keys' nodes are named after the character they type, so encoding one character gives
        // the name to look for. When nothing is refused the loop has no rounds.
        for (const char32_t character : refused) {
            EXPECT_FALSE(keyboard->FindDescendant(Text::Encode(std::u32string(1, character)))
                             ->GetComponent<Control>()
                             ->IsInteractable());
        }
        // The starting key is selected outright, since a keyboard opens on the key where its
        // layout was last left and not always on the first.
        keyboard->FindDescendant(step.from)->GetComponent<Control>()->Select();
        ui.Key(step.key);
        EXPECT_EQ(Focused(), step.to);
        EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown());
        // Closing and letting a frame pass means that the next round opens a new keyboard, with
        // that round's content type and filter.
        ui.Key(EKey::PadEast);
        harness.Frame();
    }
}

TEST_F(PadTyping, TheStickStepsAslantWhereItLeansNearerADiagonalThanAnAxis) {
    struct Lean {
        const char* from;
        Vector2 stick;
        const char* to;
    };
    // Up is positive y. A lean counts as diagonal from 22.5 degrees off an axis: {-0.6, 0.5} lies
    // about 40 degrees off the horizontal and steps up and left, from s to q, while {0.9, 0.3}
    // lies about 18 degrees off and is a plain step right, to d.
    const Lean leans[] = {
        {"s", {0.7f, 0.7f}, "e"},
        {"s", {-0.6f, 0.5f}, "q"},
        // Down and then along: round the end of the line below.
        {"s", {-0.7f, -0.7f}, "Shift"},
        // Up from the top is round to the bottom line, and left of its first key is its last.
        {"1", {-0.7f, 0.7f}, "Done"},
        // Nearer an axis, a plain step.
        {"s", {0.9f, 0.3f}, "d"},
        {"s", {-0.3f, 0.9f}, "w"},
    };
    ui.Key(EKey::PadSouth);
    const Ref<Node> keyboard = Keyboard();
    ASSERT_TRUE(keyboard);
    for (const Lean& lean : leans) {
        SCOPED_TRACE(fmt::format("{} leaning {}, {}", lean.from, lean.stick.x, lean.stick.y));
        keyboard->FindDescendant(lean.from)->GetComponent<Control>()->Select();
        ui.Send(StickInput{.stick = EStick::LeftStick, .value = lean.stick});
        // An input without a value puts the stick back to rest. Without it the next lean would be
        // taken as a turn of a stick that is still held, which follows other rules than a lean
        // from rest.
        ui.Send(StickInput{.stick = EStick::LeftStick});
        EXPECT_EQ(Focused(), lean.to);
    }
    // Rolled from up to the right, it steps up and then right, never aslant.
    keyboard->FindDescendant("s")->GetComponent<Control>()->Select();
    ui.Send(StickInput{.stick = EStick::LeftStick, .value = {0, 0.9f}});
    // This position is about 32 degrees off the horizontal, so from rest it would be a diagonal.
    // Coming from up it is one step right: s to w, then w to e.
    ui.Send(StickInput{.stick = EStick::LeftStick, .value = {0.8f, 0.5f}});
    ui.Send(StickInput{.stick = EStick::LeftStick});
    EXPECT_EQ(Focused(), "e");
}

// Held aslant, a stick trembles across the diagonal: that is one step, and only a turn well past it is another.
TEST_F(PadTyping, AStickHeldAslantStepsOnceThoughItTremblesAcrossTheDiagonal) {
    ui.Key(EKey::PadSouth);
    const Ref<Node> keyboard = Keyboard();
    ASSERT_TRUE(keyboard);
    // Unlike the test above, this leaves the stick where it was put, so that successive calls are
    // movements of one held stick. An empty vector lets it go.
    const auto lean = [&](Vector2 stick) {
        ui.Send(StickInput{.stick = EStick::LeftStick, .value = stick});
        return Focused();
    };
    keyboard->FindDescendant("s")->GetComponent<Control>()->Select();
    // The stick swings between about 44 and 46 degrees. The first position steps from s to e; the
    // other three must add nothing, though each lies on the other side of the diagonal from the
    // one before.
    for (const float tremble : {0.01f, -0.01f, 0.01f, -0.01f}) {
        EXPECT_EQ(lean({0.7f - tremble, 0.7f + tremble}), "e");
    }
    lean({});
    keyboard->FindDescendant("s")->GetComponent<Control>()->Select();
    EXPECT_EQ(lean({0.9f, 0}), "d");
    // About 53 degrees, so 8 past the diagonal: nearer up than right, but too little to count as a
    // turn. The next position, at about 84 degrees, does count and steps up from d to e.
    EXPECT_EQ(lean({0.5f, 0.66f}), "d") << "not yet well past the diagonal";
    EXPECT_EQ(lean({0.1f, 0.9f}), "e");
    lean({});
}

TEST_F(PadTyping, ThePadsOtherButtonsMoveTheCaretEraseAndTypeWhereItIs) {
    struct Press {
        EKey key;
        const char* text;
        const char* beforeCaret;
    };
    // The rows are one continuous sequence, each starting from the text and caret that the row
    // above left. With the caret after "ab", west erases the b and leaves "acd" with the caret
    // after the a; north then puts a space there and south the focused key, 1. The right shoulder
    // at the end of the text changes nothing.
    const Press presses[] = {
        {EKey::PadLeftShoulder, "abcd", "abc"},
        {EKey::PadLeftShoulder, "abcd", "ab"},
        {EKey::PadWest, "acd", "a"},
        {EKey::PadNorth, "a cd", "a "},
        {EKey::PadSouth, "a 1cd", "a 1"},
        {EKey::PadRightShoulder, "a 1cd", "a 1c"},
        {EKey::PadRightShoulder, "a 1cd", "a 1cd"},
        {EKey::PadRightShoulder, "a 1cd", "a 1cd"},
        {EKey::PadWest, "a 1c", "a 1c"},
    };
    field->SetText("abcd");
    ui.Key(EKey::PadSouth);
    for (const Press& press : presses) {
        SCOPED_TRACE(static_cast<int>(press.key));
        ui.Key(press.key);
        EXPECT_EQ(field->GetText(), press.text);
        harness.Frame();
        const std::string shown =
            Keyboard()->Find("Panel/Preview/Viewport/Line/Text")->GetComponent<Label>()->GetText();
        const std::string after =
            Keyboard()->Find("Panel/Preview/Viewport/Line/Rest")->GetComponent<Label>()->GetText();
        EXPECT_EQ(shown, press.beforeCaret) << "before the caret, as the keyboard shows it";
        // The preview is split in two labels at the caret, so together they must give the whole
        // text with nothing lost or doubled.
        EXPECT_EQ(shown + after, press.text);
    }
    EXPECT_EQ(Focused(), "1") << "none of them moves the focus";
    ui.Key(EKey::PadStart);
    EXPECT_EQ(Focused(), "Done");
    EXPECT_EQ(field->GetText(), "a 1c");
    EXPECT_THAT(submitted, IsEmpty()) << "start only goes to done";
}

TEST_F(PadTyping, NorthTypesTheAtAndThenDotComInAnEmailField) {
    // The type is set before the keyboard opens; in the field of the test above, which takes
    // anything, the same button types a space.
    field->contentType = EContentType::Email;
    field->SetText("mira");
    ui.Key(EKey::PadSouth);
    const auto says = [this] { return Keyboard()->Find("Panel/Help/North/Caption")->GetComponent<Label>()->GetText(); };
    EXPECT_EQ(says(), "@");
    ui.Key(EKey::PadNorth);
    EXPECT_EQ(field->GetText(), "mira@");
    // The caption follows the text: once there is an @, the button offers the ending instead of a
    // second one.
    EXPECT_EQ(says(), ".com");
    ui.Key(EKey::PadSouth);
    ui.Key(EKey::PadNorth);
    EXPECT_EQ(field->GetText(), "mira@1.com");
    EXPECT_FALSE(Keyboard()->FindDescendant("Space")->GetComponent<Control>()->IsInteractable());
}

TEST_F(PadTyping, AFieldOfNumbersGetsDigitsAndEachLayoutOpensWhereItWasLeft) {
    // Leaves the letters on s, by way of q and a, so that the last lines can tell a remembered key
    // from the first one.
    ui.Key(EKey::PadSouth);
    ui.Keys({.key = EKey::PadDown}, 2);
    ui.Key(EKey::PadRight);
    ASSERT_EQ(Focused(), "s");
    ui.Key(EKey::PadEast);
    harness.Frame();

    field->contentType = EContentType::Integer;
    ui.Key(EKey::PadSouth);
    std::vector<std::string> keys;
    for (const Ref<Control>& control : Shared<UISystem>().NavigableControls()) keys.push_back(control->GetNode()->name);
    // Compared without order, as what matters here is which keys the digit layout has: no sign, no
    // shift and no space.
    EXPECT_THAT(keys, testing::UnorderedElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Erase", "Close",
                                                    "Done"));
    EXPECT_EQ(Focused(), "1");
    // Done has a line to itself, so right from it stays on it. From 0, left is Erase, and left
    // again wraps round to Close.
    EXPECT_THAT(Walk({EKey::PadUp, EKey::PadRight, EKey::PadUp, EKey::PadLeft, EKey::PadLeft}),
                ElementsAre("Done", "Done", "0", "Erase", "Close"));
    ui.Key(EKey::PadUp);
    ui.Key(EKey::PadSouth);
    EXPECT_EQ(field->GetText(), "9");
    ui.Key(EKey::PadEast);
    harness.Frame();

    ui.Key(EKey::PadSouth);
    EXPECT_EQ(Focused(), "9") << "the digits where they were left";
    ui.Key(EKey::PadEast);
    harness.Frame();
    field->contentType = EContentType::Any;
    // The digits were used in between, so finding s again shows that each layout keeps a place of
    // its own.
    ui.Key(EKey::PadSouth);
    EXPECT_EQ(Focused(), "s") << "and the letters where they were";
}
