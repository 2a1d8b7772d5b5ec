/*
 * Holds an element's damage multipliers by target, and builds a wire record from them when JSON is
 * asked for, as it keeps no record of its own.
 */
#include "content/models/ElementModel.h"

#include "content/models/CellReader.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace Orbisvale::Data::CMS {

namespace {

// Exactly 1 gives "N"; 1.5 gives "S" and 0.5 gives "W".
const char* InteractionType(float multiplier) {
    if (multiplier == 1) return "N";
    return multiplier > 1 ? "S" : "W";
}

}  // namespace

ElementModel::ElementModel(std::string id, std::string name)
    : elementId(std::move(id)),
      element(Engine::ParseEnum<EElement>(name).value_or(EElement::Arcane)),
      elementName(std::move(name)) {}

void ElementModel::AddInteraction(EElement target, float multiplier) {
    if (!interactionDict.Contains(target)) interactionDict[target] = multiplier;
}

std::string ElementModel::CombineDataCellIntoJson() const {
    API::CMS::ElementData record;
    record.id = Engine::Text::ParseInt(elementId).value_or(0);
    record.name = elementName;
    for (const auto& [target, multiplier] : interactionDict) {
        const auto interaction = MakeRecord<API::CMS::ElementInteractionData>();
        interaction->elementId = record.id;
        interaction->elementInteractionId = static_cast<int>(target);  // Meant: the enum's number, not a backend id.
        interaction->interactionType = InteractionType(multiplier);
        interaction->multiplier = multiplier;
        record.interactions.push_back(interaction);
    }
    return Engine::Json::Write(record);
}

void ElementModel::UpdateData(const EditedCells& cells) {
    auto interactions = interactionDict;
    CellReader reader(cells);
    // Columns follow the enum's order from cell 1, so reordering EElement reorders the cells.
    for (const EElement target : Engine::EnumValues<EElement>()) {
        // An edit overwrites an existing multiplier, unlike AddInteraction, and an unedited cell
        // adds no entry.
        if (float multiplier = 0; reader.Read(multiplier)) interactions[target] = multiplier;
    }
    interactionDict = std::move(interactions);
}

}  // namespace Orbisvale::Data::CMS
