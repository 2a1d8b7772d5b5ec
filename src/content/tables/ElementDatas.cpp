/*
 * Builds the element table in three passes, rows first, then the multipliers between elements,
 * then the effects, and answers lookups by element.
 */
#include "content/tables/ElementDatas.h"

#include <algorithm>

#include "content/CMSDataUtils.h"

namespace Orbisvale::Data::CMS {

void ElementDatas::LoadElementData(const RecordList<API::CMS::ElementData>& elementDatas,
                                   const RecordList<API::CMS::EffectData>& effectDatas) {
    datas.clear();
    for (const auto& element : elementDatas) {
        const std::string id = std::to_string(element->id);
        // A repeated id reuses the existing row, so the interactions of both records end up on one
        // model.
        const auto known = GetDataByID(id);
        datas.push_back(known ? known : std::make_shared<ElementModel>(id, element->name));
    }

    // Only now can every target be converted.
    for (const auto& element : elementDatas) {
        // Not null, since the first pass added a row for every element id.
        const auto row = GetDataByID(std::to_string(element->id));
        for (const auto& interaction : element->interactions) {
            row->AddInteraction(CMSDataUtils::ConvertElement(interaction->elementInteractionId),
                                interaction->multiplier);
        }
    }

    for (const auto& effect : effectDatas) {
        const auto row = GetDataByID(std::to_string(effect->elementId));
        // An effect whose element is not in the table is skipped.
        if (row) row->SetElementEffect(std::make_shared<EffectModel>(effect));
    }
}

std::shared_ptr<ElementModel> ElementDatas::GetElementData(EElement element) const {
    // Matches on the converted element, not the text key, and a miss returns null without a
    // warning.
    const auto found = std::ranges::find(datas, element, &ElementModel::Element);
    return found != datas.end() ? *found : nullptr;
}

float ElementDatas::GetInteractionMultiplier(EElement source, EElement target) const {
    const auto row = GetElementData(source);
    // An element without a row has a neutral multiplier, so 40 stays 40.
    return row ? row->GetInteractionMultiplier(target) : 1.0f;
}

}  // namespace Orbisvale::Data::CMS
