/// The keys that a pad types with, as a phone's own keyboard is for a finger. A pad's submit button on a text field
/// opens it over everything; the D-pad walks its keys, round at the ends, south presses one, and east closes it. The
/// stick walks them as the D-pad does, and aslant as well, so that a key a row up and one along is one lean away. It
/// types into the field, which keeps the text and the caret, and shows both as they change. Done closes it as well, and
/// the field then hears the enter key, so that it does what typing and Enter would. Either way the focus goes back to
/// the field.
///
/// The pad's other buttons type as on a console: west erases before the caret, north types a space (in an e-mail
/// field "@", and ".com" once there is one), the shoulders move the caret, and start goes to done.
///
/// A key that the field would refuse is dimmed, and the D-pad passes over it. A field for numbers gets the layout of
/// digits. Each layout opens on the key that it was left on.
///
/// The game gives the templates, with `UseTemplates`; until it does, south on a field opens nothing.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"

namespace Engine {

class Button;
class Label;
class Rect;
class TextField;

class OnScreenKeyboard final : public Component {
public:
    /// The templates of the layouts, each with this component.
    struct Templates {
        std::string letters;
        /// For a field of numbers.
        std::string digits;
    };

    static void Describe(Fields<OnScreenKeyboard>& fields);

    /// For the rest of the run.
    static void UseTemplates(Templates templates);
    /// Over everything, with the focus on the key that this layout was left on, or else its first. The one that is
    /// open already, if any, closes first. None while the game has given no template.
    static Ref<OnScreenKeyboard> Open(TextField& field);
    /// The one that is open; none when the keyboard is not.
    static Ref<OnScreenKeyboard> Current();

    const Ref<TextField>& Field() const { return field; }
    bool IsShifted() const { return shifted; }

    /// The focus goes back to the field, which is still being edited.
    void Close();
    /// Closes, then gives the field the enter key.
    void Finish();
    /// As its key would: the character in capitals while shift is on, which is then off again.
    void Type(char32_t character);
    /// The character before the caret.
    void Erase();
    void ToggleShift();
    /// One character that way, within the text.
    void MoveCaret(int direction);
    /// What north types: a space, or in an e-mail field "@" and then ".com"; nothing where the field refuses it.
    void TypeShortcut();

    /// The pad's buttons that type here, and the D-pad, which walks the keys. False for what it leaves to the
    /// interface.
    bool HandleKey(const KeyInput& press);
    /// Where a step that way from the key leads: along its line, or to the nearest key of the line above or below,
    /// round at the ends, past the keys that the field refuses; aslant, up or down and then along. None from what is
    /// not a key, or where no other key is.
    Ref<Button> KeyBeside(const Button& from, Vector2 direction) const;

    void OnLateUpdate() override;

private:
    struct CharacterKey {
        Ref<Button> button;
        Ref<Label> caption;
        char32_t character;
    };

    void MakeKeys();
    /// Every key of each line, from the top.
    std::vector<std::vector<Ref<Button>>> KeysByLine() const;
    void StartFocus();
    void ShowShift();
    void ShowText();
    void ShowShortcut();

    std::string templateName;
    Ref<TextField> field;
    /// One key, whose "Caption" shows its character.
    Ref<Node> key;
    /// By the path of a row, the characters that its keys type, in order.
    OrderedMap<std::string, std::string> rows;
    /// From the top, each holding keys from left to right, which the D-pad walks as a grid.
    std::vector<Ref<Node>> lines;
    /// Optional, as are the space key and the shift mark.
    Ref<Button> shift;
    Ref<Button> space;
    Ref<Button> erase;
    Ref<Button> done;
    Ref<Button> close;
    /// Shown while shift is on.
    Ref<Node> shiftMark;
    /// What has been typed, before the caret and after it (optional), in a row with the caret between, which slides so
    /// that the caret stays in view.
    Ref<Label> text;
    Ref<Label> rest;
    Ref<Rect> line;
    /// The field's placeholder, while nothing has been typed.
    Ref<Label> hint;
    /// Optional: says what north types now, in a node that is shown only while it types something.
    Ref<Label> shortcut;

    std::vector<CharacterKey> keys;
    /// Whether the stick leant some way as the last frame ended, and where its lean steps.
    bool leaning = false;
    Vector2 leanStep{0};
    std::optional<std::pair<std::string, std::size_t>> shownText;
    bool shifted = false;
};

}  // namespace Engine
