/// A skill's round icon, with its level and cooldown. Only `skillObject` and `iconLoader` have to be set.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class NavigateUIItem;

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace Orbisvale {
class BaseSkill;
}
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

class SkillIconUI : public Engine::Component {
public:
    using SelectCallback = std::function<void(const Engine::Ref<Orbisvale::BaseSkill>&, SkillIconUI&)>;

    static void Describe(Engine::Fields<SkillIconUI>& fields);

    /// Without a skill it shows its empty look or, lacking one, hides itself.
    void Initialize(Engine::Ref<Orbisvale::BaseSkill> skill);
    void UpdateCooldown();
    bool HasData() const { return currentSkillData != nullptr; }

    void SetCallback(SelectCallback callback) { onSelectCallback = std::move(callback); }
    void OnSelectButtonClicked();
    /// Calls back without showing the selection marker.
    void ActivateClick();
    /// Shows or hides the selection marker.
    void SetActiveState(bool isActive);
    const Engine::Ref<NavigateUIItem>& NavigateItem();

private:
    void ShowEmpty();
    void ShowLevel(const Orbisvale::BaseSkill& skill);

    Engine::Ref<Engine::Node> emptyObject;
    Engine::Ref<Engine::Node> skillObject;
    Engine::Ref<Tovrin::ImageLazyLoader> iconLoader;
    Engine::Ref<Engine::Image> cooldownOverlay;
    /// Talents have no levels: theirs keeps its authored text, a key's name, and is shown for active ones only.
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Label> cooldownText;
    Engine::Ref<Engine::Node> activeObject;
    Engine::Ref<Tovrin::UIButtonBase> selectButton;
    Engine::Ref<Engine::Node> starObject;

    Engine::Ref<Orbisvale::BaseSkill> currentSkillData;
    SelectCallback onSelectCallback;
    Engine::Ref<NavigateUIItem> navigateUIItem;
};
