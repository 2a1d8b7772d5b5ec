/// Puts a skill into whichever of the battle hero's slots the player chooses. It needs a running battle, and nothing
/// in the game opens it yet.
///
///     dialog->SetAssignSkill(row);
///     co_await dialog->Show();
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "framework/ui/UIDialogBase.h"
#include "skills/skills/SkillSlot.h"

namespace Orbisvale::Data::CMS {
class SkillModel;
}

namespace Orbisvale::UI::Dialog {

class SkillSlotsDialog : public UIDialogBase {
public:
    static void Describe(Engine::Fields<SkillSlotsDialog>& fields);

    void SetAssignSkill(std::shared_ptr<Data::CMS::SkillModel> skill);
    Engine::Task<> Show() override;
    void Hide() override;

    // The template binds these two.
    Engine::Task<> OnBtnConfirmClicked();
    void OnBtnCancelClicked() { Hide(); }

private:
    static constexpr int kNoSlot = -1;

    void ResetDialog();
    void SetupSkillSlot();
    /// The data is the slot's index.
    void OnSkillItemClicked(const std::any& itemData);

    /// Shown only while a slot is chosen.
    Engine::Ref<Engine::Node> btnConfirm;
    /// In slot order, and no more than the hero has slots.
    std::vector<Engine::Ref<Tovrin::UIButtonBase>> skillList;
    Engine::Ref<Engine::Label> txtAssignSkillName;
    Engine::Ref<Engine::Label> txtAssignSkillDescription;
    Engine::Ref<Engine::Label> txtCurrentSkillName;
    Engine::Ref<Engine::Label> txtCurrentSkillDescription;

    std::shared_ptr<Data::CMS::SkillModel> skillToAssign;
    bool isModifySkillList = false;
    int selectedSkillIndex = kNoSlot;
    std::vector<Skill::SkillSlot> playerEnhanceSkills;
};

}  // namespace Orbisvale::UI::Dialog
