/// One card of the level-up and replacement dialogs: a skill with all its figures, or a stat or a heal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameEnums.h"
#include "engine/scene/Component.h"

class AutoScrollText;
class SkillStatsItemUI;

namespace Engine {
class Label;
class Rect;
}  // namespace Engine
namespace Orbisvale::Data::CMS {
class SkillModel;
}
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

namespace Orbisvale::UI {

class LevelUp_SkillItem : public Engine::Component {
public:
    /// Is given the id of the skill's row, or the option's name.
    using ClickHandler = std::function<void(const std::string&)>;

    static void Describe(Engine::Fields<LevelUp_SkillItem>& fields);

    /// The card works at once; the task is done when its lines of figures are there too.
    Engine::Task<> InitializeSkillOption(std::shared_ptr<Data::CMS::SkillModel> inputSkillModel,
                                         ClickHandler OnSelectOptionHander);
    void InitializeUtilityOption(const std::string& optionName, const std::string& optionDescription,
                                 ClickHandler OnSelectOptionHander);
    void SetSelected(bool isSelected);

    const Engine::Ref<Tovrin::UIButtonBase>& BtnBase() const { return btnBase; }
    Engine::Ref<Engine::Rect> RectTrans() const;
    /// Null on a utility card.
    const std::shared_ptr<Data::CMS::SkillModel>& Skill() const { return skillModel; }

    static std::string_view GetCardNameByCategory(ESkillCategory category);
    /// Those of cooldown, hits and range that are above 0.
    static std::vector<std::string> GetSkillStats(const Data::CMS::SkillModel& skill);
    /// What is not a number where one is expected is shown as it came.
    static std::string FormatSkillEffectValue(std::string_view key, const std::string& value);

    /// Hiding the card stops its description.
    void OnEnabled() override;

private:
    void SetUpButton(const std::string& value, const std::string& name, ClickHandler handler);
    void ShowBadge();
    void ShowTopLevelLook(bool isShown);
    void ShowTraitRows(bool areShown);
    void ShowSynergy();
    void HideStatRows();
    Engine::Task<> ShowStatRows();

    Engine::Ref<Tovrin::ImageLazyLoader> skillIcon;
    /// What a utility card shows in the icon's place: the child that bears the option's name.
    Engine::Ref<Engine::Node> utilityEmblem;
    Engine::Ref<Engine::Label> txtSkillName;
    /// For utility cards, as `skillCategoryText` is for skills. The two may be one label.
    Engine::Ref<Engine::Label> txtSkillCategory;
    Engine::Ref<Engine::Label> txtSkillDescription;
    Engine::Ref<AutoScrollText> skillDescAutoScroll;
    Engine::Ref<Tovrin::UIButtonBase> btnBase;
    Engine::Ref<Engine::Node> highlightObject;
    Engine::Ref<Engine::Label> skillCategoryText;
    /// "NEW" or "MAX"; on a replacement card, the level too.
    Engine::Ref<Engine::Label> newText;
    Engine::Ref<Engine::Node> maxSkillBG;
    Engine::Ref<Engine::Node> maxSkillTypeBG;
    /// Off for a skill that the hero holds already.
    bool isLevelUpItem = true;
    Engine::Ref<Engine::Node> skillStatsRoot;

    // Each of these is shown and hidden through its parent.
    Engine::Ref<Engine::Label> txtSkillLevel;
    Engine::Ref<Engine::Label> skillElementText;
    Engine::Ref<Engine::Label> skillTypeText;
    Engine::Ref<Engine::Label> skillCastTypeText;
    Engine::Ref<Engine::Label> skillTargetText;
    Engine::Ref<Tovrin::ImageLazyLoader> synergyIconLoader;

    std::vector<Engine::Ref<SkillStatsItemUI>> skillStatsItems;
    std::shared_ptr<Data::CMS::SkillModel> skillModel;
};

}  // namespace Orbisvale::UI
