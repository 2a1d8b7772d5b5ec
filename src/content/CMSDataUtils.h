/// Turns the backend's text codes into the shared enums. Every converter ignores letter case and surrounding white
/// space, and answers an unknown text with a fallback instead of failing.
#pragma once

#include <string>
#include <string_view>

#include "content/GameEnums.h"
#include "engine/core/OrderedMap.h"

namespace Orbisvale::Data::CMS {

using TextDictionary = Engine::OrderedMap<std::string, std::string>;

namespace CMSDataUtils {

/// A backend element id, looked up in the element table that is in place. Arcane when it has no such row.
EElement ConvertElement(std::string_view inputID);
EElement ConvertElement(int inputID);

EAttackType ConvertAttackType(std::string_view inputID);
EDamageType ConvertToDamageType(std::string_view inputID);
/// The type of a drop reward. Meant to differ from `DropItem::GetPickupType`: here "currency" is Currency, which is
/// how the Core reward is recognised at the end of a battle.
EPickupType ConvertPickupType(std::string_view inputID);
EAutoBehaviorTriggerType ConvertAutoBehaviorTriggerType(std::string_view inputID);
ESkillCategory ConvertSkillCategory(std::string_view inputID);
ESkillType ConvertSkillType(std::string_view input);

/// From an enum value's name to the number that a weapon's record holds.
int ConvertAttackTypeToInt(std::string_view inputType);
int ConvertDamageTypeToInt(std::string_view inputType);

/// Reads a flat JSON object by splitting at commas and colons, which is meant: content is not always valid JSON.
/// Values come back as text, and a piece that is not one key and one value is dropped.
TextDictionary ParseJsonToDictionary(std::string_view json);

}  // namespace CMSDataUtils
}  // namespace Orbisvale::Data::CMS
