/// The elements, with their multipliers against each other and their status effects.
#pragma once

#include <memory>
#include <string>

#include "content/models/ElementModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class ElementDatas : public BaseDataCMS<ElementModel> {
public:
    std::string FileName() const override { return "ElementDatas"; }
    /// Put the table in place in `ConfigManager` first: the targets of interactions are converted through it.
    void LoadElementData(const RecordList<API::CMS::ElementData>& elementDatas,
                         const RecordList<API::CMS::EffectData>& effectDatas);

    /// Null, without a warning, when the element has no row.
    std::shared_ptr<ElementModel> GetElementData(EElement element) const;
    /// 1 where the content says nothing.
    float GetInteractionMultiplier(EElement source, EElement target) const;
};

}  // namespace Orbisvale::Data::CMS
