/// One line of text that the player edits. While it is selected it takes the keyboard from the action maps.
#pragma once

#include <functional>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"

namespace Engine {

class Label;
class Rect;

/// Which characters can be typed or pasted.
enum class EContentType { Any, Integer, Decimal, Email };

class TextField : public Control, public DragHandler {
public:
    static void Describe(Fields<TextField>& fields);

    const std::string& GetText() const { return text; }
    /// Cut to the limit. Raises `changed` if the text differs.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    /// Selects it for typing, with the caret at the end. An inactive field does so when it becomes active.
    void Focus();
    /// In code points from the start.
    std::size_t CaretIndex() const { return caretIndex; }
    /// Whether the character could be typed somewhere in the text, by its content type and `keyFilter`.
    bool Accepts(char32_t character) const;
    const Ref<Label>& GetLabel() const { return label; }
    const Ref<Node>& GetPlaceholder() const { return placeholder; }

    /// From the keyboard, while selected.
    void Type(std::string_view typed);
    void PressKey(const KeyInput& press);

    void OnCreated() override;
    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnSelect() override;
    void OnDeselect() override;
    /// A pad's submit button opens the on-screen keyboard. The keyboard's own keys never come here: while the field is
    /// selected they are its typing.
    void OnSubmit() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent&) override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

    Event<const std::string&> changed;
    /// By the enter key.
    Event<const std::string&> submitted;
    /// By the enter key, and when it loses the selection.
    Event<const std::string&> editEnded;
    EContentType contentType = EContentType::Any;
    /// In code points; 0 for none.
    int characterLimit = 0;
    /// Still selected and copied, but neither typed into, pasted into nor cut.
    bool readOnly = false;
    /// For the on-screen keyboard, which dims the keys that this refuses: what the field's owner takes out of the text
    /// when it changes. Typing and pasting are left to the owner. None refuses nothing.
    std::function<bool(char32_t)> keyFilter;

private:
    bool Allows(char32_t character, std::u32string_view before, std::u32string_view after) const;
    void PressShortcut(EKey key);
    void Erase(std::size_t otherEnd);
    void MoveCaret(std::size_t index, bool extend);
    std::size_t IndexAt(Vector2 screenPoint) const;
    float OffsetOf(std::size_t index) const;
    void ShowText();
    void ShowCaret();

    std::string text;
    Ref<Label> label;
    /// Shown while the text is empty. This and the two below, which are children of the label, are optional.
    Ref<Node> placeholder;
    Ref<Rect> caret;
    Ref<Rect> selection;

    /// Both count code points; what lies between them is selected.
    std::size_t caretIndex = 0;
    std::size_t anchorIndex = 0;
    double blinkStart = 0;
    bool wantsFocus = false;
};

}  // namespace Engine
