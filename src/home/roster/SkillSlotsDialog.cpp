/*
 * Shows the skill to assign next to the one held by the tapped slot, and on confirmation passes
 * the new skill to the battle's player control. SetAssignSkill must come before Show, because it
 * raises the flag without which Show blanks the dialog. Hide clears that flag, so each opening
 * needs its own call. The slots are copied when the dialog opens, and later taps read that copy.
 */
#include "home/roster/SkillSlotsDialog.h"

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "content/models/SkillModel.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIButtonBase.h"
#include "skills/skills/BaseSkill.h"

ENGINE_COMPONENT(Orbisvale::UI::Dialog::SkillSlotsDialog);

using namespace Engine;

namespace Orbisvale::UI::Dialog {

void SkillSlotsDialog::Describe(Fields<SkillSlotsDialog>& fields) {
    fields.Inherit<UIDialogBase>()
        .Add("btnConfirm", &SkillSlotsDialog::btnConfirm)
        .Add("skillList", &SkillSlotsDialog::skillList)
        .Add("txtAssignSkillName", &SkillSlotsDialog::txtAssignSkillName)
        .Add("txtAssignSkillDescription", &SkillSlotsDialog::txtAssignSkillDescription)
        .Add("txtCurrentSkillName", &SkillSlotsDialog::txtCurrentSkillName)
        .Add("txtCurrentSkillDescription", &SkillSlotsDialog::txtCurrentSkillDescription);
    fields.Handler("OnBtnConfirmClicked", &SkillSlotsDialog::OnBtnConfirmClicked);
    fields.Handler("OnBtnCancelClicked", &SkillSlotsDialog::OnBtnCancelClicked);
}

void SkillSlotsDialog::SetAssignSkill(std::shared_ptr<Data::CMS::SkillModel> skill) {
    // A null skill leaves the flag down, so the next Show starts from a blank dialog.
    if (!skill) return ResetDialog();
    txtAssignSkillName->SetText(skill->Name());
    txtAssignSkillDescription->SetText(skill->Description());
    skillToAssign = std::move(skill);
    isModifySkillList = true;
    // A slot chosen for an earlier skill must not carry over to this one, so the player has to tap
    // again before confirming.
    selectedSkillIndex = kNoSlot;
    btnConfirm->SetActive(false);
}

Task<> SkillSlotsDialog::Show() {
    if (!isModifySkillList) ResetDialog();
    btnConfirm->SetActive(false);
    SetupSkillSlot();
    co_await UIDialogBase::Show();
}

void SkillSlotsDialog::Hide() {
    // Confirming waits for the slot change before it hides, and the dialog may be gone by then.
    // The labels must not be touched in that case.
    if (IsDestroyed()) return;
    ResetDialog();
    UIDialogBase::Hide();
}

void SkillSlotsDialog::ResetDialog() {
    for (const auto& label :
         {txtAssignSkillName, txtAssignSkillDescription, txtCurrentSkillName, txtCurrentSkillDescription}) {
        label->SetText("");
    }
    btnConfirm->SetActive(false);
    skillToAssign = nullptr;
    selectedSkillIndex = kNoSlot;
    isModifySkillList = false;
}

void SkillSlotsDialog::SetupSkillSlot() {
    playerEnhanceSkills = BattleController::Instance()->playerControl()->SkillSlots();
    for (int index = 0; index < std::ssize(skillList); ++index) {
        // The buttons set the length of the loop: slots beyond them are not shown, while a button
        // beyond the slots makes at throw.
        const Skill::SkillSlot& slot = playerEnhanceSkills.at(index);
        const std::string caption = slot.isUnlocked && slot.skill ? slot.skill->SkillDataCMS()->Name() : "";
        skillList[index]->SetButtonText("");
        skillList[index]->Initialize(index, caption, std::bind_front(&SkillSlotsDialog::OnSkillItemClicked, this),
                                     slot.isUnlocked);
    }
}

void SkillSlotsDialog::OnSkillItemClicked(const std::any& itemData) {
    selectedSkillIndex = std::any_cast<int>(itemData);
    if (selectedSkillIndex < 0 || selectedSkillIndex >= std::ssize(playerEnhanceSkills)) return;
    // This comes before the check for a held skill, so that an empty slot can be confirmed as
    // well.
    btnConfirm->SetActive(true);

    const Ref<BaseSkill>& held = playerEnhanceSkills[selectedSkillIndex].skill;
    if (!held) return;
    txtCurrentSkillName->SetText(held->SkillDataCMS()->Name());
    txtCurrentSkillDescription->SetText(held->SkillDataCMS()->Description());
}

Task<> SkillSlotsDialog::OnBtnConfirmClicked() {
    // Slot 0 is valid, and only kNoSlot, which is -1, falls below it. Without a slot the dialog
    // just closes.
    if (selectedSkillIndex >= 0) {
        co_await BattleController::Instance()->playerControl()->SetSkillToSkillSlot(selectedSkillIndex, skillToAssign);
    }
    Hide();
}

}  // namespace Orbisvale::UI::Dialog
