/// The keys that a pad types with, as a phone's own keyboard is for a finger. A pad's submit button on a text field
/// opens it over everything; the D-pad walks its keys, south presses one, and east closes it. It types into the field,
/// which keeps the text, and shows that text as it grows. Done closes it as well, and the field then hears the enter
/// key, so that it does what typing and Enter would. Either way the focus goes back to the field.
///
/// Its look and its rows of keys are the template "Kit/Keyboard".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Engine {

class Button;
class Label;
class Rect;
class TextField;

class OnScreenKeyboard final : public Component {
public:
    static constexpr const char* kTemplate = "Kit/Keyboard";

    static void Describe(Fields<OnScreenKeyboard>& fields);

    /// Over everything, with the focus on its first key. The one that is open already, if any, closes first.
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
    void Erase();
    void ToggleShift();

    void OnLateUpdate() override;

private:
    struct CharacterKey {
        Ref<Label> caption;
        char32_t character;
    };

    void MakeKeys();
    void ShowShift();
    void ShowText();

    Ref<TextField> field;
    /// One key, whose "Caption" shows its character.
    Ref<Node> key;
    /// By the path of a row, the characters that its keys type, in order.
    OrderedMap<std::string, std::string> rows;
    Ref<Button> shift;
    Ref<Button> erase;
    Ref<Button> done;
    Ref<Button> close;
    /// Shown while shift is on.
    Ref<Node> shiftMark;
    /// What has been typed, in a row with the caret, which slides left so that the caret stays in view.
    Ref<Label> text;
    Ref<Rect> line;
    /// The field's placeholder, while nothing has been typed.
    Ref<Label> hint;

    std::vector<CharacterKey> keys;
    std::optional<std::string> shownText;
    bool shifted = false;
};

}  // namespace Engine
