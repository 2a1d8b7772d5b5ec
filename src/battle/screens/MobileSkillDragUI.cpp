/*
 * Turns a drag on a skill's button into aiming, and its release into the use of that skill. A drag
 * that begins with the skill ready sets `isAiming`; moves then place the marker and hand the
 * pointer's position to the battle's view model. Release ends the aiming first and only then
 * decides whether to activate. Disabling the component ends the aiming without using the skill.
 */
#include "battle/screens/MobileSkillDragUI.h"

#include "battle/screens/BattleView.h"
#include "battle/screens/GameScreenViewModel.h"
#include "content/session/GameDataService.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "skills/skills/BaseSkill.h"

ENGINE_COMPONENT(MobileSkillDragUI);

using namespace Engine;
using Orbisvale::BattleController;

void MobileSkillDragUI::Describe(Fields<MobileSkillDragUI>& fields) {
    fields.Add("skillIndex", &MobileSkillDragUI::skillIndex);
}

void MobileSkillDragUI::OnCreated() {
    SetEnabled(BattleController::GameData().IsMobile);
    draggingObj = Rect::Of(GetNode()->FindDescendant("DraggingObj"));
    image = GetComponent<Image>();
}

bool MobileSkillDragUI::CanApplySkill() const {
    return skillData && skillData->CanApplySkill();
}

void MobileSkillDragUI::OnBeginDrag(const PointerEvent&) {
    if (skillData) skillData->ValidateActivationConditions();
    if (CanApplySkill()) SetAiming(true);
}

void MobileSkillDragUI::OnDrag(const PointerEvent& event) {
    if (!isAiming || !CanApplySkill()) return;
    // The pointer comes in screen coordinates, but the marker is placed relative to its parent, so
    // the parent's rect does the conversion.
    draggingObj->SetAnchoredPosition(Rect::Of(draggingObj->GetNode()->Parent())->ScreenToLocal(event.position));
    BattleView::Battle().GameViewModel()->MobileAimingPoint = event.position;
}

void MobileSkillDragUI::OnEndDrag(const PointerEvent& event) {
    if (!isAiming) return;
    // Done before the checks below, so that a cancelled drag, or a skill no longer ready, also
    // hides the marker and tells the view model.
    StopAiming();

    // A level-up may have paused the battle under the finger.
    const bool isCancelled = (event.over && event.over->name == "CancelZone") || Time::Scale() == 0;
    if (isCancelled || !CanApplySkill()) return;
    if (skillIndex == kWeaponSkill) {
        BattleView::Hero().ActivateWeaponSkill();
    } else {
        BattleView::Hero().ActivateSkill(skillIndex);
    }
}

void MobileSkillDragUI::StopAiming() {
    if (isAiming) SetAiming(false);
}

void MobileSkillDragUI::SetAiming(bool value) {
    isAiming = value;
    // While aiming, the button lets the pointer through, so that it does not stand in for what
    // lies under the finger.
    image->blocksPointer = !value;
    draggingObj->GetNode()->SetActive(value);
    // The scene may be going, with the finger still down.
    if (const auto battle = BattleController::Instance()) battle->GameViewModel()->MobileAimingUpdate(value);
}
