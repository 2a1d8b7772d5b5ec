/*
 * Turns numeric ids into content rows, names and icon addresses, with null or empty text when the
 * table or the row is missing.
 */
#include "home/roster/RosterContent.h"

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "home/HomeServices.h"

using namespace HomeServices;

namespace RosterContent {

std::shared_ptr<Orbisvale::Data::CMS::SkillModel> FindSkill(int skillId) {
    const auto skills = Config().SkillDatas();
    // The tables are keyed by text, so 12 is looked up as "12".
    return skills ? skills->GetDataByID(std::to_string(skillId)) : nullptr;
}

std::string ElementName(int elementId) {
    const auto elements = Config().ElementDatas();
    const auto row = elements ? elements->GetDataByID(std::to_string(elementId)) : nullptr;
    return row ? std::string(Engine::EnumName(row->Element())) : "";
}

std::string ElementIcon(int elementId) {
    const std::string name = ElementName(elementId);
    // An unknown element must give a wholly empty address, not the bare folder.
    return name.empty() ? "" : "Icon/Elements/" + Engine::Text::ToLower(name);
}

}  // namespace RosterContent
