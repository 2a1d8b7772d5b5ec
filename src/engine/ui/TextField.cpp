#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/Rect.h"

namespace Engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr double kLitShare = 0.6;

bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

ENGINE_COMPONENT(TextField);

void TextField::Describe(Fields<TextField>& fields) {
    fields.Inherit<Control>().Add("text", &TextField::text).Add("contentType", &TextField::contentType);
    fields.Add("characterLimit", &TextField::characterLimit).Add("readOnly", &TextField::readOnly);
    fields.Add("label", &TextField::label).Add("placeholder", &TextField::placeholder);
    fields.Add("caret", &TextField::caret).Add("selection", &TextField::selection);
    fields.Add("changed", &TextField::changed).Add("submitted", &TextField::submitted);
    fields.Add("editEnded", &TextField::editEnded);
}

void TextField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Handlers get a copy, since they may set the text again.
    if (text != before) changed.Raise(std::string(text));
}

void TextField::SetTextWithoutNotify(std::string_view value) {
    text = Text::Sanitized(value);
    if (characterLimit > 0) text = Text::Left(text, characterLimit);
    const std::size_t length = Text::Length(text);
    caretIndex = std::min(caretIndex, length);
    anchorIndex = std::min(anchorIndex, length);
    ShowText();
}

void TextField::Focus() {
    wantsFocus = !IsAtWork();
    Select();
    MoveCaret(Text::Length(text), false);
}

void TextField::Type(std::string_view typed) {
    if (readOnly) return;
    const std::u32string old = Text::Decode(text);
    std::u32string before = old.substr(0, std::min(caretIndex, anchorIndex));
    const std::u32string after = old.substr(std::max(caretIndex, anchorIndex));
    const std::size_t kept = before.size();
    for (const char32_t character : Text::Decode(typed)) {
        if (characterLimit > 0 && std::cmp_greater_equal(before.size() + after.size(), characterLimit)) break;
        if (Allows(character, before, after)) before += character;
    }
    // A refused character leaves the selection alone.
    if (before.size() == kept && !typed.empty()) return;
    MoveCaret(before.size(), false);
    SetText(Text::Encode(before + after));
}

bool TextField::Accepts(char32_t character) const {
    return Allows(character, {}, {}) && (!keyFilter || keyFilter(character));
}

bool TextField::Allows(char32_t character, std::u32string_view before, std::u32string_view after) const {
    if (IsControlCharacter(character)) return false;
    if (contentType == EContentType::Any) return true;
    if (contentType == EContentType::Email) return !Text::IsSpace(character);

    if (before.empty() && after.starts_with(U'-')) return false;
    if (character == U'-') return before.empty();
    if (character == U'.') {
        const bool hasPoint = before.find(U'.') != before.npos || after.find(U'.') != after.npos;
        return contentType == EContentType::Decimal && !hasPoint;
    }
    return character >= U'0' && character <= U'9';
}

void TextField::PressKey(const KeyInput& press) {
    if (press.control) return PressShortcut(press.key);

    const std::size_t length = Text::Length(text);
    const std::size_t previous = caretIndex > 0 ? caretIndex - 1 : 0;
    const std::size_t next = std::min(caretIndex + 1, length);
    const bool collapses = caretIndex != anchorIndex && !press.shift;
    switch (press.key) {
        case EKey::Left: return MoveCaret(collapses ? std::min(caretIndex, anchorIndex) : previous, press.shift);
        case EKey::Right: return MoveCaret(collapses ? std::max(caretIndex, anchorIndex) : next, press.shift);
        case EKey::Home: return MoveCaret(0, press.shift);
        case EKey::End: return MoveCaret(length, press.shift);
        case EKey::Backspace: return Erase(previous);
        case EKey::Delete: return Erase(next);
        case EKey::Enter:
            if (press.repeat) return;
            submitted.Raise(std::string(text));
            if (IsSelected()) editEnded.Raise(std::string(text));
            return;
        default: return;
    }
}

void TextField::PressShortcut(EKey key) {
    const Input& input = Shared<Input>();
    if (key == EKey::A) {
        MoveCaret(0, false);
        MoveCaret(Text::Length(text), true);
    } else if (key == EKey::V) {
        if (const std::string pasted = input.readClipboard(); !pasted.empty()) Type(pasted);
    } else if ((key == EKey::C || key == EKey::X) && caretIndex != anchorIndex) {
        const auto [from, to] = std::minmax(caretIndex, anchorIndex);
        input.writeClipboard(Text::Encode(Text::Decode(text).substr(from, to - from)));
        if (key == EKey::X) Type("");
    }
}

void TextField::Erase(std::size_t otherEnd) {
    if (caretIndex == anchorIndex) anchorIndex = otherEnd;
    Type("");
}

void TextField::MoveCaret(std::size_t index, bool extend) {
    caretIndex = index;
    if (!extend) anchorIndex = index;
    blinkStart = Time::RealNow();
}

void TextField::OnCreated() {
    SetTextWithoutNotify(std::string(text));
}

void TextField::OnEnabled() {
    if (wantsFocus) Focus();
}

void TextField::OnLateUpdate() {
    if (IsSelected()) ShowCaret();
}

void TextField::OnSelect() {
    MoveCaret(Text::Length(text), false);
}

void TextField::OnDeselect() {
    // The on-screen keyboard took the focus to type here: the editing goes on.
    if (const Ref<OnScreenKeyboard> keyboard = OnScreenKeyboard::Current(); keyboard && keyboard->Field() == this)
        return;
    MoveCaret(0, false);
    ShowCaret();
    editEnded.Raise(std::string(text));
}

void TextField::OnSubmit() {
    if (!readOnly) OnScreenKeyboard::Open(*this);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (IsSelected()) MoveCaret(IndexAt(event.position), false);
}

void TextField::OnDrag(const PointerEvent& event) {
    if (IsSelected()) MoveCaret(IndexAt(event.position), true);
}

std::size_t TextField::IndexAt(Vector2 screenPoint) const {
    const float x = label->GetRect()->ScreenToLocal(screenPoint).x - label->LayoutOrigin().x;
    const auto& glyphs = label->GetLayout().glyphs;
    const std::size_t passed = std::count_if(
        glyphs.begin(), glyphs.end(), [&](const TextGlyph& glyph) { return glyph.position.x + glyph.advance / 2 < x; });
    return std::min(passed, Text::Length(text));
}

// From the left edge of the label.
float TextField::OffsetOf(std::size_t index) const {
    const float start = label->LayoutOrigin().x - label->GetRect()->LocalArea().min.x;
    const auto& glyphs = label->GetLayout().glyphs;
    if (index == 0 || glyphs.empty()) return start;
    const TextGlyph& before = glyphs[std::min(index, glyphs.size()) - 1];
    return start + before.position.x + before.advance;
}

void TextField::ShowText() {
    label->SetRich(false);
    label->SetWrap(false);
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
}

void TextField::ShowCaret() {
    const float caretX = OffsetOf(caretIndex);
    const float anchorX = OffsetOf(anchorIndex);

    // The label slides just far enough to keep the caret in view, and no further than its text reaches.
    const Ref<Rect> rect = label->GetRect();
    const float width = rect->Width();
    const Vector2 place = rect->AnchoredPosition();
    const float slid = Clamp(place.x, std::min(width - OffsetOf(text.size()), 0.0f), std::max(-OffsetOf(0), 0.0f));
    rect->SetAnchoredPosition({Clamp(slid, -caretX, width - caretX), place.y});

    if (caret) {
        const bool lit = std::fmod(Time::RealNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds * kLitShare;
        caret->GetNode()->SetActive(IsSelected() && lit);
        caret->SetAnchoredPosition({caretX, 0});
    }
    if (selection) {
        selection->GetNode()->SetActive(caretIndex != anchorIndex);
        selection->SetAnchoredPosition({std::min(caretX, anchorX), 0});
        selection->SetWidth(std::abs(caretX - anchorX));
    }
}

}  // namespace Engine
