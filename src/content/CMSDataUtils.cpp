/*
 * Turns content text into enum values, record numbers and dictionaries, keeping no state of its
 * own. A converter first cleans its text, then matches it in one of three ways: against the
 * element table, against fixed codes, or against the enum's own names. A text that matches nothing
 * ends in a fallback value, which some converters also log. The element lookup alone depends on
 * loaded content, so its answer can change with the table in place.
 */
#include "content/CMSDataUtils.h"

#include "content/ConfigManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data::CMS::CMSDataUtils {

namespace {

namespace Log = Engine::Log;
namespace Text = Engine::Text;

std::string Normalized(std::string_view text) {
    return Text::ToLower(Text::Trim(text));
}

/// For the enums whose codes are their own names.
template <class E>
E ByName(std::string_view text, E fallback) {
    // White space goes here, but the letter case is left as it is, so matching in any case rests
    // on `ParseEnum`.
    return Engine::ParseEnum<E>(Text::Trim(text)).value_or(fallback);
}

// Takes off every repeat at both ends, so "{{a}}" gives "a". The result is a view into `text`,
// which has to outlive it.
std::string_view Stripped(std::string_view text, char leading, char trailing) {
    while (text.starts_with(leading)) text.remove_prefix(1);
    while (text.ends_with(trailing)) text.remove_suffix(1);
    return text;
}

std::string Unquoted(std::string_view text) {
    // Trimmed first, since a quote behind a space would not be at the end. Spaces inside the
    // quotes stay.
    return std::string(Stripped(Text::Trim(text), '"', '"'));
}

}  // namespace

EElement ConvertElement(std::string_view inputID) {
    // Held in a variable so that the table outlives the row lookup even if a load swaps it.
    const auto elements = Tovrin::ServiceLocator::GetPlainService<ConfigManager>().ElementDatas();
    const auto row = elements ? elements->GetDataByID(Normalized(inputID)) : nullptr;
    return row ? row->Element() : EElement::Arcane;
}

EElement ConvertElement(int inputID) {
    return ConvertElement(std::to_string(inputID));
}

EAttackType ConvertAttackType(std::string_view inputID) {
    return Normalized(inputID) == "aoe" ? EAttackType::AOE : EAttackType::Single;
}

EDamageType ConvertToDamageType(std::string_view inputID) {
    const std::string code = Normalized(inputID);
    // The numeric codes are one above the enum's own values: "2" is Magic, whose value is 1.
    // Casting the number would pick the wrong type.
    if (code == "1" || code == "physic") return EDamageType::Physic;
    if (code == "2" || code == "magic") return EDamageType::Magic;
    if (code == "3") return EDamageType::Both;
    Log::Info("Invalid damage type ID!!! {}", code);
    return EDamageType::Physic;
}

EPickupType ConvertPickupType(std::string_view inputID) {
    const std::string code = Normalized(inputID);
    if (code == "currency") return EPickupType::Currency;
    if (code == "consumable") return EPickupType::Consumable;
    if (code == "token") return EPickupType::Key;
    Log::Info("Invalid pickup type ID!!! {}", inputID);
    return EPickupType::None;
}

EAutoBehaviorTriggerType ConvertAutoBehaviorTriggerType(std::string_view inputID) {
    return ByName(inputID, EAutoBehaviorTriggerType::Probability);
}

ESkillCategory ConvertSkillCategory(std::string_view inputID) {
    return ByName(inputID, ESkillCategory::Utility);
}

ESkillType ConvertSkillType(std::string_view input) {
    return ByName(input, ESkillType::Active);
}

int ConvertAttackTypeToInt(std::string_view inputType) {
    const std::string code = Normalized(inputType);
    if (code == "aoe") return 0;
    if (code == "single") return 1;
    Log::Info("Invalid attack type!!! {}", inputType);
    return 0;
}

// Gives the numbers that `ConvertToDamageType` reads, not the enum's values: "magic" gives 2, and
// "2" converts back to Magic.
int ConvertDamageTypeToInt(std::string_view inputType) {
    const std::string code = Normalized(inputType);
    if (code == "physic") return 1;
    if (code == "magic") return 2;
    if (code == "both") return 3;
    Log::Info("Invalid damage type!!! {}", inputType);
    return 1;
}

TextDictionary ParseJsonToDictionary(std::string_view json) {
    const std::string object = Text::Trim(Text::Replace(json, R"(\")", ""));
    TextDictionary entries;
    // `object` is a named string because the stripped view points into it.
    for (const std::string& piece : Text::Split(Stripped(object, '{', '}'), ',')) {
        const auto parts = Text::Split(piece, ':');
        // {"a":"1","b":"12:30"} yields only a = 1, because the second piece splits into three
        // parts. A repeated key keeps its last value.
        if (parts.size() == 2) entries[Unquoted(parts[0])] = Unquoted(parts[1]);
    }
    return entries;
}

}  // namespace Orbisvale::Data::CMS::CMSDataUtils
