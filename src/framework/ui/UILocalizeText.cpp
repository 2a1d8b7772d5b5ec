/*
 * Builds a label's text from a key, an optional format and an optional change to capitals.
 * `LocalizeContent` does the work, both on enabling and when the key is set, while `SetText`
 * writes to the label directly.
 */
#include "framework/ui/UILocalizeText.h"

#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"

ENGINE_COMPONENT(Tovrin::UILocalizeText);

using namespace Engine;

namespace Tovrin {

void UILocalizeText::Describe(Fields<UILocalizeText>& fields) {
    fields.Add("strKey", &UILocalizeText::strKey)
        .Add("strFormat", &UILocalizeText::strFormat)
        .Add("bIsUppercase", &UILocalizeText::bIsUppercase)
        .Add("txtContent", &UILocalizeText::txtContent);
}

void UILocalizeText::OnCreated() {
    if (txtContent) fCharacterSpacingCache = txtContent->CharacterSpacing();
}

void UILocalizeText::LocalizeContent() {
    // Setting an empty key thus leaves the words that are already showing.
    if (strKey.empty() || !txtContent) return;

    const std::string text = strFormat.empty() ? strKey : Text::Replace(strFormat, "{0}", strKey);
    // Capitals come last and take in the format too: the key "Gold" in "{0} left" gives "GOLD
    // LEFT".
    txtContent->SetText(bIsUppercase ? Text::ToUpper(text) : text);
    if (fCharacterSpacingCache) txtContent->SetCharacterSpacing(*fCharacterSpacingCache);
}

void UILocalizeText::SetLocalizeKey(std::string key) {
    strKey = std::move(key);
    LocalizeContent();
}

// Neither the format nor the capitals are applied to this text.
void UILocalizeText::SetText(std::string text) {
    txtContent->SetText(std::move(text));
}

void UILocalizeText::SetColor(Color color) {
    txtContent->SetColor(color);
}

void UILocalizeText::SetOulineColor(Color color) {
    txtContent->outline = color;
}

}  // namespace Tovrin
