#include "engine/ui/OnScreenKeyboard.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextField.h"

namespace Engine {

ENGINE_COMPONENT(OnScreenKeyboard);

void OnScreenKeyboard::Describe(Fields<OnScreenKeyboard>& fields) {
    fields.Add("key", &OnScreenKeyboard::key).Add("rows", &OnScreenKeyboard::rows);
    fields.Add("shift", &OnScreenKeyboard::shift).Add("erase", &OnScreenKeyboard::erase);
    fields.Add("done", &OnScreenKeyboard::done).Add("close", &OnScreenKeyboard::close);
    fields.Add("shiftMark", &OnScreenKeyboard::shiftMark).Add("text", &OnScreenKeyboard::text);
    fields.Add("line", &OnScreenKeyboard::line).Add("hint", &OnScreenKeyboard::hint);
}

Ref<OnScreenKeyboard> OnScreenKeyboard::Open(TextField& field) {
    if (const Ref<OnScreenKeyboard> open = Current()) open->Close();
    // It types at the end, where it shows the caret.
    field.Focus();
    const Ref<Node> node = Assets::Require<Node>(kTemplate)->Instantiate();
    node->name = "OnScreenKeyboard";
    const Ref<OnScreenKeyboard> keyboard = node->GetComponent<OnScreenKeyboard>();
    keyboard->field = &field;
    keyboard->MakeKeys();
    if (const Ref<Node>& placeholder = field.GetPlaceholder(); placeholder && keyboard->hint) {
        if (const auto shown = placeholder->GetComponent<Label>()) keyboard->hint->SetText(shown->GetText());
    }
    keyboard->ShowText();
    // The field is still being edited, by these keys now.
    if (const Ref<Button> first = node->FindComponentBelow<Button>()) first->Select();
    return keyboard;
}

Ref<OnScreenKeyboard> OnScreenKeyboard::Current() {
    return Scenes::FindFirst<OnScreenKeyboard>();
}

void OnScreenKeyboard::MakeKeys() {
    for (const auto& [path, characters] : rows) {
        const Ref<Node> row = GetNode()->Find(path);
        if (!row) throw AssetError(fmt::format("{}: there is no row \"{}\"", kTemplate, path));
        for (const char32_t character : Text::Decode(characters)) {
            const Ref<Node> made = key->Instantiate(row.Get());
            made->name = Text::Encode(std::u32string(1, character));
            made->GetComponent<Button>()->clicked.Add(this, [this, character] { Type(character); });
            keys.push_back({made->Find("Caption")->GetComponent<Label>(), character});
        }
    }
    shift->clicked.Add(this, &OnScreenKeyboard::ToggleShift);
    erase->clicked.Add(this, &OnScreenKeyboard::Erase);
    done->clicked.Add(this, &OnScreenKeyboard::Finish);
    close->clicked.Add(this, &OnScreenKeyboard::Close);
    ShowShift();
}

void OnScreenKeyboard::Close() {
    const Ref<Node>& node = GetNode();
    if (node->IsDestroyRequested()) return;
    // At once, so that nothing of it is selected or reached from here on.
    node->SetActive(false);
    if (field && field->IsAtWork()) field->Select();
    node->Destroy();
}

void OnScreenKeyboard::Finish() {
    const Ref<TextField> typedInto = field;
    Close();
    if (typedInto && typedInto->IsSelected()) typedInto->PressKey({.key = EKey::Enter});
}

void OnScreenKeyboard::Type(char32_t character) {
    if (!field) return;
    const std::string typed = Text::Encode(std::u32string(1, character));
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

void OnScreenKeyboard::OnLateUpdate() {
    // A field that went away, with its popup, takes its keyboard along.
    if (!field || !field->IsAtWork()) return Close();
    ShowText();
}

void OnScreenKeyboard::ShowShift() {
    if (shiftMark) shiftMark->SetActive(shifted);
    for (const CharacterKey& each : keys) {
        const std::string character = Text::Encode(std::u32string(1, each.character));
        each.caption->SetText(shifted ? Text::ToUpper(character) : character);
    }
}

void OnScreenKeyboard::ShowText() {
    if (!field || field->GetText() == shownText) return;
    shownText = field->GetText();
    text->SetText(*shownText);
    if (hint) hint->GetNode()->SetActive(shownText->empty());
    // The end of a long text, where the caret is, stays in view.
    const float room = Rect::Of(line->GetNode()->Parent())->Width();
    line->SetAnchoredPosition({std::min(0.0f, room - line->Width()), line->AnchoredPosition().y});
}

}  // namespace Engine
