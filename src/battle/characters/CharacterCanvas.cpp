/*
 * Drives the widgets above a character. Hit points, level and debug text are pushed in by callers,
 * while the cooldown is read from the target skill each frame and the rotation is copied from the
 * camera afterwards. These last two do nothing until SetTargetSkill and SetCamera have been
 * called. Widgets are bound by name in Describe and may be absent, so each method checks for its
 * own before writing.
 */
#include "battle/characters/CharacterCanvas.h"

#include "battle/controller/BattleController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "skills/skills/BaseSkill.h"

namespace Orbisvale {

ENGINE_COMPONENT(CharacterCanvas);

void CharacterCanvas::Describe(Engine::Fields<CharacterCanvas>& fields) {
    fields.Add("txtDebug", &CharacterCanvas::txtDebug).Add("sliderHP", &CharacterCanvas::sliderHP);
    fields.Add("levelText", &CharacterCanvas::levelText);
    fields.Add("weaponSkillCooldownImg", &CharacterCanvas::weaponSkillCooldownImg);
}

void CharacterCanvas::OnCreated() {
    // Starts empty because OnUpdate writes to the image only while a cooldown is running.
    if (weaponSkillCooldownImg) weaponSkillCooldownImg->SetFillAmount(0);
}

void CharacterCanvas::OnUpdate() {
    if (!targetSkill || !weaponSkillCooldownImg) return;
    const float remaining = targetSkill->GetCooldownRemainTime();
    // With 3 seconds left of 12 the image is a quarter full.
    if (remaining > 0) weaponSkillCooldownImg->SetFillAmount(remaining / targetSkill->FinalCooldown());
}

void CharacterCanvas::OnLateUpdate() {
    // Copying the camera's rotation, rather than aiming at its position, keeps the canvas parallel
    // to the screen wherever the character stands.
    if (worldspaceCamera) GetNode()->SetRotation(worldspaceCamera->GetNode()->Rotation());
}

void CharacterCanvas::SetCamera(const Engine::Ref<Engine::Camera>& camera) {
    GetComponent<Engine::Canvas>()->worldCamera = camera;
    worldspaceCamera = camera;
}

void CharacterCanvas::UpdatePlayerLevel(int level) {
    if (levelText) levelText->SetText(std::to_string(level));
}

void CharacterCanvas::UpdateHPBar(float value) {
    if (sliderHP && sliderHP->GetNode()->IsSwitchedOn()) sliderHP->SetValue(value);
}

bool CharacterCanvas::IsDebugTextVisible() const {
    return txtDebug && txtDebug->GetNode()->IsSwitchedOn();
}

void CharacterCanvas::UpdateDebugTextVisibility() {
    if (txtDebug) txtDebug->GetNode()->SetActive(BattleController::Instance()->IsShowingDebugText());
}

void CharacterCanvas::UpdateDebugText(const std::string& text) {
    // A visible label reads the switch again with each text, so it disappears soon after debugging
    // is turned off. A hidden one returns early here and comes back only through a direct call of
    // UpdateDebugTextVisibility.
    if (!IsDebugTextVisible()) return;
    UpdateDebugTextVisibility();
    txtDebug->SetText(text);
}

}  // namespace Orbisvale
