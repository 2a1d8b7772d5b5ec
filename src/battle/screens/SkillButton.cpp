/*
 * Shows one active skill as a button with its icon and cooldown, and lets it be pressed only while
 * the skill is ready. Initialize sets the first look, the click handler and the drag component's
 * skill, then waits for the icon. OnUpdate works out look and readiness anew from the stored skill
 * at each call.
 */
#include "battle/screens/SkillButton.h"

#include "battle/screens/CooldownLook.h"
#include "battle/screens/MobileSkillDragUI.h"
#include "content/models/SkillModel.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "skills/skills/BaseSkill.h"

ENGINE_COMPONENT(SkillButton);

using namespace Engine;
using namespace Orbisvale;

void SkillButton::Describe(Fields<SkillButton>& fields) {
    fields.Add("cooldownText", &SkillButton::cooldownText)
        .Add("skillBtn", &SkillButton::skillBtn)
        .Add("cooldownImage", &SkillButton::cooldownImage)
        .Add("skillIconLoader", &SkillButton::skillIconLoader)
        .Add("draggingImage", &SkillButton::draggingImage);
}

Task<> SkillButton::Initialize(Ref<BaseSkill> skill, std::function<void()> onClick) {
    skillData = skill;
    if (skill) Log::Info("Init android skill: {}", skill->SkillCode());
    const bool isUsable = skill && skill->SkillDataCMS()->SkillType() == ESkillType::Active;
    GetNode()->SetActive(isUsable);
    if (!isUsable) co_return CooldownLook().ShowOn(cooldownImage, cooldownText);

    CooldownLook::AtFirst(*skill).ShowOn(cooldownImage, cooldownText);
    skillBtn->Bind(this, std::move(onClick), skillBtn->buttonSoundType);
    GetComponent<MobileSkillDragUI>()->skillData = skill;
    co_await skillIconLoader->Load("Icon/SkillsSquare/" + skill->SkillCode());
    // The sprite is copied only after the awaited load, since the drag image takes what the loader
    // holds at that moment.
    draggingImage->SetSprite(skillIconLoader->Sprite());
}

void SkillButton::OnUpdate() {
    if (!skillData) return;
    const bool isPlaying = CooldownLook::IsUltimatePlaying(*skillData);
    // An ultimate still playing blocks the button even at a remaining time of 0. With 3 left and
    // none playing, the look is Counting and the button is off.
    const bool isReady = !isPlaying && skillData->GetCooldownRemainTime() <= 0;
    CooldownLook look;
    if (!isReady) look = isPlaying ? CooldownLook::InUse(*skillData) : CooldownLook::Counting(*skillData);
    look.ShowOn(cooldownImage, cooldownText);
    // Only on a change, since setting it resets the button's look.
    if (skillBtn->IsInteractable() != isReady) skillBtn->SetInteractable(isReady);
}
