/*
 * Types into a focused text field and checks the text that comes out. The fixture taps the field's
 * hint to give it the focus, after which characters and editing keys act at the caret or on the
 * selection. The tests cover what the limit, the content type and the read-only flag let in, what
 * handlers are told, and how the field keeps keys from the action maps while it is being edited.
 */
#include "engine/ui/TextField.h"

#include "UIFixture.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Typing : public testing::Test, public UIFixture {
protected:
    Typing() { ui.Tap("Your name"); }

    Ref<TextField> field = Get<TextField>("Name");
};

}  // namespace

TEST_F(Typing, EditsByCodePointsAtTheCaret) {
    // Two of these take several bytes in UTF-8, so erasing or stepping by bytes would break them.
    // Backspace takes the whole €, left steps over b, and "<b>" goes in before it. At the start
    // backspace does nothing and delete takes the a.
    ui.Type("añb€");
    ui.Key(EKey::Backspace);
    ui.Key(EKey::Left);
    ui.Type("<b>");
    ui.Key(EKey::Home);
    ui.Key(EKey::Backspace);
    ui.Key(EKey::Delete);
    EXPECT_EQ(field->GetText(), "ñ<b>b");
    EXPECT_TRUE(ui.Find("ñ<b>b")) << "shown literally";
    EXPECT_FALSE(ui.Find("Your name"));
}

TEST_F(Typing, CutsAndPastesTheSelectionWithinTheLimit) {
    field->characterLimit = 5;
    ui.Type("abcd");
    // Selects "cd" from the end. After the cut, "ab" has room for three: the first paste gives
    // "cdab", the second only fits its c, which makes "cdcab".
    ui.Key({.key = EKey::Left, .shift = true});
    ui.Key({.key = EKey::Left, .shift = true});
    ui.Key({.key = EKey::X, .control = true});
    ui.Key(EKey::Home);
    ui.Key({.key = EKey::V, .control = true});
    ui.Key({.key = EKey::V, .control = true});
    EXPECT_EQ(field->GetText(), "cdcab");
    ui.Key({.key = EKey::A, .control = true});
    ui.Type("z");
    EXPECT_EQ(field->GetText(), "z");
}

TEST_F(Typing, AReadOnlyTextIsCopiedButNeverChanged) {
    ui.Type("abc");
    field->readOnly = true;
    ui.Key({.key = EKey::A, .control = true});
    // Cutting from a read-only field still fills the clipboard but removes nothing.
    ui.Key({.key = EKey::X, .control = true});
    ui.Type("z");
    ui.Key(EKey::Backspace);
    ui.Key({.key = EKey::V, .control = true});
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(Shared<Input>().readClipboard(), "abc");
}

TEST_F(Typing, TheContentTypeFiltersWhatIsTyped) {
    // A minus counts only at the front and a point only once; the rest of the number is kept, so
    // "-1a-2.3" becomes "-123". Line breaks and tabs are dropped even where anything is allowed.
    const std::tuple<EContentType, std::string, std::string> cases[] = {
        {EContentType::Any, "a b\n\tc", "a bc"},
        {EContentType::Integer, "-1a-2.3", "-123"},
        {EContentType::Decimal, "1.2.3", "1.23"},
        {EContentType::Email, " me @x.org\n", "me@x.org"},
    };
    for (const auto& [type, typed, kept] : cases) {
        field->contentType = type;
        // Emptied each time, since whether a minus or a point is accepted depends on what is
        // already there.
        field->SetText("");
        ui.Type(typed);
        EXPECT_EQ(field->GetText(), kept);
    }
}

TEST_F(Typing, AHandlerMayCorrectTheTextThatItIsToldOf) {
    std::vector<std::string> heard;
    field->changed.Add([&](const std::string& text) {
        // Setting the text here does not call the handler again, or a second "a" would be heard.
        // The told text is read after the correction and must still be "a#".
        if (text.ends_with('#')) field->SetText(text.substr(0, text.size() - 1));
        heard.push_back(text);
    });
    field->submitted.Add([&](const std::string& text) { heard.push_back("sent " + text); });
    ui.Type("a#");
    ui.Type("b");
    ui.Key(EKey::Enter);
    EXPECT_THAT(heard, ElementsAre("a", "a#", "ab", "sent ab"));
}

TEST_F(Typing, TheCaretStaysInViewOfALongText) {
    // Measured on the screen, by the middle of the caret, once at each end of a text too long for
    // its view.
    const auto expectCaretInside = [&] {
        const Area view = Rect::Of(field->GetNode()->Find("Viewport"))->ScreenArea();
        EXPECT_TRUE(view.Contains(Get<Rect>("Caret")->ScreenArea().Center()));
    };
    ui.Type(std::string(80, 'w'));
    expectCaretInside();
    ui.Key(EKey::Home);
    expectCaretInside();
}

TEST_F(Typing, KeysAreKeptFromTheActionMapsUntilTheFieldIsLeft) {
    int steps = 0;
    root->AddComponent<InputActions>()->Find("Navigate")->performed.Add([&](const ActionEvent&) { ++steps; });
    ui.Key(EKey::D);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(Shared<Input>().isTyping);
    // Tapping elsewhere ends the edit. The same key then reaches the action, so the zero before
    // was the field's doing.
    ui.Tap("Widgets");
    ui.Key(EKey::D);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(Shared<Input>().isTyping);
}

TEST_F(Typing, FocusWaitsForAnInactiveFieldToAppear) {
    root->SetActive(false);
    // Asked for while the field cannot take the focus; the request must last until the screen is
    // shown again.
    field->Focus();
    root->SetActive(true);
    ui.Type("x");
    EXPECT_EQ(field->GetText(), "x");
}
