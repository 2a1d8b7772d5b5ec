/// One of a hero's two talent slots: the talent's icon, or a lock.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Rect;
}
namespace Orbisvale::Data::CMS {
class SkillModel;
}
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

class TalentSkillUI : public Engine::Component {
public:
    using SkillModel = Orbisvale::Data::CMS::SkillModel;
    using SelectCallback = std::function<void(const SkillModel&, const Engine::Ref<TalentSkillUI>&)>;

    static void Describe(Engine::Fields<TalentSkillUI>& fields);

    /// Without a talent the slot is locked, and a tap does nothing.
    void Initialize(std::shared_ptr<SkillModel> talent, SelectCallback onSelect);
    void SetHighlight(bool isHighlight) { highlightObj->SetActive(isHighlight); }

    /// The tooltip takes this rectangle's anchored position.
    Engine::Ref<Engine::Rect> tooltipAnchor;

private:
    void OnSelectButtonClicked();

    // Talents can be neither unlocked nor drawn again, so these two stay hidden.
    Engine::Ref<Tovrin::UIButtonBase> unlockButton;
    Engine::Ref<Tovrin::UIButtonBase> rerollButton;
    Engine::Ref<Engine::Node> lockObj;
    Engine::Ref<Tovrin::ImageLazyLoader> skillIconLoader;
    Engine::Ref<Tovrin::UIButtonBase> selectButton;
    Engine::Ref<Engine::Node> highlightObj;

    std::shared_ptr<SkillModel> skillData;
    SelectCallback onSelectCallback;
};
