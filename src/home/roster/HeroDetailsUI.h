/// The details page's panel: the hero's story, stats and talents on one tab, and the weapons on another.
#pragma once

#include <vector>

#include "backend/records/RosterRecords.h"
#include "home/roster/HeroDetailsTab.h"
#include "home/roster/TalentSkillUI.h"

namespace Engine {
class Label;
}

class WeaponUI;

class HeroDetailsUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<HeroDetailsUI>& fields);

    /// Opens on the first tab. Without a hero nothing changes.
    void Initialize(const RecordPtr<HeroData>& hero);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowStats();
    void ResetTabs();
    void ShowTalents();

    void OnTabClick(HeroDetailType heroDetailType);
    void OnTalentSkillSelected(const Orbisvale::Data::CMS::SkillModel& model,
                               const Engine::Ref<TalentSkillUI>& skillUI);
    void OnDismissButtonClicked();
    /// A tooltip belongs to its talent: it closes as the focus of keys or pad leaves that, as a tap beside it would.
    void OnUpdate() override;

    Engine::Ref<Engine::Label> heroNameText;
    Engine::Ref<Engine::Label> heroLevelText;
    Engine::Ref<Tovrin::ImageLazyLoader> heroElementImage;
    Engine::Ref<Engine::Label> heroStoryText;
    Engine::Ref<TalentSkillUI> talent1UI;
    Engine::Ref<TalentSkillUI> talent2UI;
    /// In the order of `kShownStats`.
    std::vector<Engine::Ref<Engine::Label>> statsTexts;
    std::vector<Engine::Ref<HeroDetailsTab>> tabs;
    Engine::Ref<Engine::Node> heroDetailObj;
    Engine::Ref<WeaponUI> weaponGroupObj;
    Engine::Ref<Engine::Label> tooltipText;
    Engine::Ref<Engine::Rect> tooltipTransform;
    /// Closes the tooltip.
    Engine::Ref<Tovrin::UIButtonBase> dismissButton;

    /// Set exactly while the tooltip is visible.
    Engine::Ref<TalentSkillUI> selectedTalentUI;
    RecordPtr<HeroData> heroData;
};
