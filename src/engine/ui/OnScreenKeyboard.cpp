/*
 * Builds a keyboard from a template node and turns key clicks and pad presses into edits of one
 * text field. Open picks the layout, gives the new component its template name and field, makes
 * the keys and then places the focus. From there clicks and HandleKey end in the same editing
 * methods, which change the field and call ShowText to redraw from it, so the keyboard holds no
 * text of its own beyond what it last showed. Shared memory carries the templates and each
 * layout's last focused key from one opening to the next.
 */
#include "engine/ui/OnScreenKeyboard.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

/// What lasts from one opening to the next.
struct KeyboardMemory {
    OnScreenKeyboard::Templates templates;
    /// By template, the path of the key that had the focus when it last closed.
    std::map<std::string, std::string, std::less<>> lastKeys;
};

KeyboardMemory& Memory() {
    return Shared<KeyboardMemory>();
}

bool IsUsable(const Ref<Button>& key) {
    return key && key->IsInteractable() && key->GetNode()->IsActiveInScene();
}

float MiddleX(const Button& key) {
    return Rect::Of(key.GetNode().Get())->ScreenArea().Center().x;
}

std::string Encode(char32_t character) {
    return Text::Encode(std::u32string(1, character));
}

constexpr EKey kLeans[] = {EKey::StickUp, EKey::StickDown, EKey::StickLeft, EKey::StickRight};

bool IsLean(EKey key) {
    return std::ranges::find(kLeans, key) != std::end(kLeans);
}

/// The stick steps aslant where it leans nearer a diagonal than either axis: each of the eight ways has an equal
/// share of the circle. The D-pad keeps to four.
std::optional<Vector2> DiagonalOf(Vector2 stick) {
    // With the stick at (0.5, 0.3) the smaller part exceeds 0.414 * 0.5 = 0.207, so the step is
    // (1, 1); at (0.5, 0.2) it falls short and the step stays straight.
    constexpr float kShare = 0.41421356f;  // tan 22.5 degrees
    const float across = std::abs(stick.x);
    const float along = std::abs(stick.y);
    // Zero is ruled out by itself, since a stick at (0, 0) would pass both comparisons and come
    // out as a diagonal.
    if (across == 0 || along == 0 || across < kShare * along || along < kShare * across) return std::nullopt;
    return Vector2(stick.x > 0 ? 1 : -1, stick.y > 0 ? 1 : -1);
}

}  // namespace

ENGINE_COMPONENT(OnScreenKeyboard);

void OnScreenKeyboard::Describe(Fields<OnScreenKeyboard>& fields) {
    fields.Add("key", &OnScreenKeyboard::key)
        .Add("rows", &OnScreenKeyboard::rows)
        .Add("lines", &OnScreenKeyboard::lines);
    fields.Add("shift", &OnScreenKeyboard::shift).Add("space", &OnScreenKeyboard::space);
    fields.Add("erase", &OnScreenKeyboard::erase).Add("done", &OnScreenKeyboard::done);
    fields.Add("close", &OnScreenKeyboard::close).Add("shiftMark", &OnScreenKeyboard::shiftMark);
    fields.Add("text", &OnScreenKeyboard::text).Add("rest", &OnScreenKeyboard::rest);
    fields.Add("line", &OnScreenKeyboard::line).Add("hint", &OnScreenKeyboard::hint);
    fields.Add("shortcut", &OnScreenKeyboard::shortcut);
}

void OnScreenKeyboard::UseTemplates(Templates templates) {
    Memory().templates = std::move(templates);
}

Ref<OnScreenKeyboard> OnScreenKeyboard::Open(TextField& field) {
    const Templates& templates = Memory().templates;
    const bool numbers = field.contentType == EContentType::Integer || field.contentType == EContentType::Decimal;
    const std::string& name = numbers && !templates.digits.empty() ? templates.digits : templates.letters;
    if (name.empty()) return nullptr;

    // Closing comes first because it puts the focus back on the earlier field; done after Focus,
    // it could take the focus from the new one.
    if (const Ref<OnScreenKeyboard> open = Current()) open->Close();
    // It types where the caret is, which starts at the end.
    field.Focus();
    const Ref<Node> node = Assets::Require<Node>(name)->Instantiate();
    node->name = "OnScreenKeyboard";
    const Ref<OnScreenKeyboard> keyboard = node->GetComponent<OnScreenKeyboard>();
    // MakeKeys reads both of these: the name for its error message, the field to decide which keys
    // are usable. StartFocus needs the name too, to look up the last key.
    keyboard->templateName = name;
    keyboard->field = &field;
    keyboard->MakeKeys();
    if (const Ref<Node>& placeholder = field.GetPlaceholder(); placeholder && keyboard->hint) {
        if (const auto shown = placeholder->GetComponent<Label>()) keyboard->hint->SetText(shown->GetText());
    }
    keyboard->ShowText();
    // The field is still being edited, by these keys now.
    keyboard->StartFocus();
    return keyboard;
}

Ref<OnScreenKeyboard> OnScreenKeyboard::Current() {
    return Scenes::FindFirst<OnScreenKeyboard>();
}

void OnScreenKeyboard::MakeKeys() {
    for (const auto& [path, characters] : rows) {
        const Ref<Node> row = GetNode()->Find(path);
        if (!row) throw AssetError(fmt::format("{}: there is no row \"{}\"", templateName, path));
        for (const char32_t character : Text::Decode(characters)) {
            const Ref<Node> made = key->Instantiate(row.Get());
            // The name becomes part of the key's path, by which Close remembers the key and
            // StartFocus finds it in a later instance.
            made->name = Encode(character);
            const Ref<Button> button = made->GetComponent<Button>();
            button->clicked.Add(this, [this, character] { Type(character); });
            // Dimmed, and passed over by the D-pad.
            button->SetInteractable(field->Accepts(character));
            keys.push_back({button, made->Find("Caption")->GetComponent<Label>(), character});
        }
    }
    if (shift) shift->clicked.Add(this, &OnScreenKeyboard::ToggleShift);
    if (space) {
        space->clicked.Add(this, [this] { Type(U' '); });
        space->SetInteractable(field->Accepts(U' '));
    }
    // Unlike shift and space, these three are used without a check, so each template has to set
    // them.
    erase->clicked.Add(this, &OnScreenKeyboard::Erase);
    done->clicked.Add(this, &OnScreenKeyboard::Finish);
    close->clicked.Add(this, &OnScreenKeyboard::Close);
    ShowShift();
    ShowShortcut();
}

std::vector<std::vector<Ref<Button>>> OnScreenKeyboard::KeysByLine() const {
    std::vector<std::vector<Ref<Button>>> found;
    for (const Ref<Node>& each : lines) {
        if (each) found.push_back(each->FindComponentsBelow<Button>());
    }
    return found;
}

void OnScreenKeyboard::StartFocus() {
    const std::vector<std::vector<Ref<Button>>> byLine = KeysByLine();
    Ref<Button> start;
    // The remembered path may lead nowhere, or to a key that this field refuses. Start then fails
    // IsUsable, and the loop below takes the first usable key from the top instead.
    if (const auto last = Memory().lastKeys.find(templateName); last != Memory().lastKeys.end()) {
        if (const Ref<Node> node = GetNode()->Find(last->second)) start = node->GetComponent<Button>();
    }
    for (const auto& keysOfLine : byLine) {
        for (const Ref<Button>& each : keysOfLine) {
            if (!IsUsable(start) && IsUsable(each)) start = each;
        }
    }
    if (IsUsable(start)) start->Select();
}

void OnScreenKeyboard::Close() {
    const Ref<Node>& node = GetNode();
    if (node->IsDestroyRequested()) return;
    // The next opening starts where this one ends.
    if (const Ref<Control>& selected = Shared<UISystem>().Selected();
        selected && selected->GetNode()->IsInside(node.Get())) {
        const std::string path = selected->GetNode()->Path();
        // Cuts off the keyboard's own path and the separator after it: where that path has 16
        // characters, the rest is taken from 17. The min keeps the offset within the string if the
        // keyboard's own node is the selected one, as substr throws past the end.
        Memory().lastKeys[templateName] = path.substr(std::min(path.size(), node->Path().size() + 1));
    }
    // At once, so that nothing of it is selected or reached from here on.
    node->SetActive(false);
    if (field && field->IsAtWork()) field->Select();
    node->Destroy();
}

void OnScreenKeyboard::Finish() {
    const Ref<TextField> typedInto = field;
    Close();
    // Enter is sent only if Close did hand the focus back; a field that went away or was not
    // selected hears nothing.
    if (typedInto && typedInto->IsSelected()) typedInto->PressKey({.key = EKey::Enter});
}

void OnScreenKeyboard::Type(char32_t character) {
    if (!field) return;
    const std::string typed = Encode(character);
    field->Type(shifted ? Text::ToUpper(typed) : typed);
    if (std::exchange(shifted, false)) ShowShift();
    ShowText();
}

void OnScreenKeyboard::Erase() {
    if (!field) return;
    field->PressKey({.key = EKey::Backspace});
    ShowText();
}

void OnScreenKeyboard::ToggleShift() {
    shifted = !shifted;
    ShowShift();
}

void OnScreenKeyboard::MoveCaret(int direction) {
    if (!field || direction == 0) return;
    field->PressKey({.key = direction < 0 ? EKey::Left : EKey::Right});
    ShowText();
}

void OnScreenKeyboard::TypeShortcut() {
    if (!field) return;
    // Makes the same choices as ShowShortcut, which labels the button, so a change to one has to
    // be made in the other.
    if (field->contentType == EContentType::Email) {
        field->Type(field->GetText().find('@') == std::string::npos ? "@" : ".com");
    } else if (field->Accepts(U' ')) {
        field->Type(" ");
    }
    ShowText();
}

bool OnScreenKeyboard::HandleKey(const KeyInput& press) {
    if (!GetNode()->IsActiveInScene()) return false;
    const ControlKeys& controls = Shared<InputBindings>().controls;
    std::optional<Vector2> step = [&]() -> std::optional<Vector2> {
        if (IsAmong(press.key, controls.up)) return Vector2(0, 1);
        if (IsAmong(press.key, controls.down)) return Vector2(0, -1);
        if (IsAmong(press.key, controls.left)) return Vector2(-1, 0);
        if (IsAmong(press.key, controls.right)) return Vector2(1, 0);
        return std::nullopt;
    }();
    if (step) {
        // A lean from rest reads the stick that made it, and its repeats go the same way. One that the stick rolled
        // into from another way goes straight, as the player turned it.
        if (IsLean(press.key)) {
            // A repeat normally keeps the stored step. The zero test covers a repeat that arrives
            // before any first press was seen here, as with a stick already held when the keyboard
            // opened.
            if (!press.repeat || leanStep == Vector2(0)) {
                const std::optional<Vector2> aslant = DiagonalOf(Shared<Input>().Stick(EStick::LeftStick));
                // When the stick goes from rest to (0.6, 0.5), a StickRight press becomes (1, 1);
                // if it was already leaning as the last frame ended, the same press stays (1, 0).
                leanStep = aslant && !leaning ? *aslant : *step;
            }
            step = leanStep;
        }
        const Ref<Button> from = Shared<UISystem>().Selected().As<Button>();
        if (const Ref<Button> to = from ? KeyBeside(*from, *step) : nullptr) to->Select();
        // A direction counts as handled even when no key lies that way, so that it is not left to
        // the interface.
        return true;
    }
    switch (press.key) {
        case EKey::PadWest: Erase(); return true;
        case EKey::PadLeftShoulder: MoveCaret(-1); return true;
        case EKey::PadRightShoulder: MoveCaret(1); return true;
        case EKey::PadNorth:
            // A held button types once, but its repeats are still taken, so that they do not go on
            // to the interface.
            if (!press.repeat) TypeShortcut();
            return true;
        case EKey::PadStart:
            if (IsUsable(done)) done->Select();
            return true;
        default: return false;
    }
}

Ref<Button> OnScreenKeyboard::KeyBeside(const Button& from, Vector2 direction) const {
    if (direction.x != 0 && direction.y != 0) {
        // The vertical step comes first and picks the nearest usable key of another line; the
        // sideways step then starts from that key. If either finds nothing, the result is none.
        const Ref<Button> above = KeyBeside(from, {0, direction.y});
        return above ? KeyBeside(*above, {direction.x, 0}) : nullptr;
    }
    const std::vector<std::vector<Ref<Button>>> byLine = KeysByLine();
    const auto count = static_cast<int>(byLine.size());
    for (int lineIndex = 0; lineIndex < count; ++lineIndex) {
        const std::vector<Ref<Button>>& keysOfLine = byLine[lineIndex];
        const auto found =
            std::ranges::find_if(keysOfLine, [&](const Ref<Button>& each) { return each.Get() == &from; });
        if (found == keysOfLine.end()) continue;

        if (direction.x != 0) {
            const auto width = static_cast<int>(keysOfLine.size());
            const int at = static_cast<int>(found - keysOfLine.begin());
            const int sign = direction.x > 0 ? 1 : -1;
            for (int steps = 1; steps < width; ++steps) {
                // The remainder keeps the sign of its dividend, so width is added before the
                // second one: going left from key 0 of 10 gives -1, then 9. As steps stays below
                // width, the search never comes back to the starting key.
                const Ref<Button>& next = keysOfLine[((at + sign * steps) % width + width) % width];
                if (IsUsable(next)) return next;
            }
            return nullptr;
        }
        // Lines run from the top, so up is the one before.
        const int sign = direction.y > 0 ? -1 : 1;
        const float x = MiddleX(from);
        for (int steps = 1; steps < count; ++steps) {
            Ref<Button> nearest;
            for (const Ref<Button>& each : byLine[((lineIndex + sign * steps) % count + count) % count]) {
                // The comparison is strict, so the earlier key wins a tie: from x = 50, keys
                // centred at 40 and 60 give the one that comes first in the line.
                if (IsUsable(each) && (!nearest || std::abs(MiddleX(*each) - x) < std::abs(MiddleX(*nearest) - x))) {
                    nearest = each;
                }
            }
            if (nearest) return nearest;
        }
        return nullptr;
    }
    return nullptr;
}

void OnScreenKeyboard::OnLateUpdate() {
    // A field that went away, with its popup, takes its keyboard along.
    if (!field || !field->IsAtWork()) return Close();
    ShowText();
    const Input& input = Shared<Input>();
    // Recorded as the frame ends, so that HandleKey can tell a lean from rest from one that rolled
    // over from another way.
    leaning = std::ranges::any_of(kLeans, [&](EKey lean) { return input.IsDown(lean); });
}

void OnScreenKeyboard::ShowShift() {
    if (shiftMark) shiftMark->SetActive(shifted);
    for (const CharacterKey& each : keys) {
        const std::string character = Encode(each.character);
        each.caption->SetText(shifted ? Text::ToUpper(character) : character);
    }
}

void OnScreenKeyboard::ShowShortcut() {
    if (!shortcut) return;
    std::string says;
    if (field->contentType == EContentType::Email) {
        says = field->GetText().find('@') == std::string::npos ? "@" : ".com";
    } else if (field->Accepts(U' ')) {
        says = "Space";
    }
    shortcut->SetText(says);
    shortcut->GetNode()->Parent()->SetActive(!says.empty());
}

void OnScreenKeyboard::ShowText() {
    if (!field) return;
    const std::pair shown(field->GetText(), field->CaretIndex());
    // Text and caret are both compared, since moving the caret alone changes the split between the
    // two labels. shownText starts empty, so the first call always draws.
    if (shown == shownText) return;
    shownText = shown;
    const std::u32string whole = Text::Decode(shown.first);
    // Counted in characters of the decoded text, not in bytes; the min keeps substr within range.
    const std::size_t caret = std::min(shown.second, whole.size());
    text->SetText(Text::Encode(whole.substr(0, caret)));
    if (rest) rest->SetText(Text::Encode(whole.substr(caret)));
    if (hint) hint->GetNode()->SetActive(whole.empty());
    ShowShortcut();

    // The line slides just far enough to keep the caret in view.
    const float room = Rect::Of(line->GetNode()->Parent())->Width();
    const float caretX = text->GetRect()->Width();
    constexpr float kCaretRoom = 16;
    // In a room of 300 with the caret at 400, the first limit is 300 - 16 - 400 = -116, and a line
    // at 0 slides there. Moving the caret back to 50 then raises it to -50, which puts the caret
    // at the left edge. Between the two limits the line stays where it is.
    const float slid = std::max(std::min(line->AnchoredPosition().x, room - kCaretRoom - caretX), -caretX);
    line->SetAnchoredPosition({std::min(0.0f, slid), line->AnchoredPosition().y});
}

}  // namespace Engine
