/// An element: the link between a backend id and an `EElement`, its damage multipliers and its status effect.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "content/GameEnums.h"
#include "content/models/BaseModelCMS.h"
#include "content/models/EffectModel.h"
#include "engine/core/OrderedMap.h"

namespace Orbisvale::Data::CMS {

class ElementModel : public BaseModelCMS {
public:
    /// The name picks the `EElement`, without regard to case; an unknown one is Arcane.
    ElementModel(std::string id, std::string name);

    std::string ID() const override { return elementId; }
    EElement Element() const { return element; }
    /// Null for an element without one.
    const std::shared_ptr<EffectModel>& ElementEffect() const { return elementEffect; }
    void SetElementEffect(std::shared_ptr<EffectModel> effect) { elementEffect = std::move(effect); }

    const Engine::OrderedMap<EElement, float>& InteractionDict() const { return interactionDict; }
    /// The first multiplier for a target is the one that counts.
    void AddInteraction(EElement target, float multiplier);
    float GetInteractionMultiplier(EElement target) const { return interactionDict.ValueOr(target, 1.0f); }

    std::string CombineDataCellIntoJson() const override;
    void UpdateData(const EditedCells& cells) override;

private:
    std::shared_ptr<EffectModel> elementEffect;
    std::string elementId;
    EElement element;
    Engine::OrderedMap<EElement, float> interactionDict;
    std::string elementName;
};

}  // namespace Orbisvale::Data::CMS
