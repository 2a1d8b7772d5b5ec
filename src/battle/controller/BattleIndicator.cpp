/*
 * Shows a number or a word with one character to a cell. The Initialize methods choose text and
 * material, and Show applies both, activates the node and turns it by the camera's pitch.
 * OnAnimationEnd empties the cells and deactivates the node.
 */
#include "battle/controller/BattleIndicator.h"

#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Orbisvale::BattleIndicator);

using namespace Engine;

namespace Orbisvale {

void BattleIndicator::Describe(Fields<BattleIndicator>& fields) {
    fields.Add("textFieldCenterIndex", &BattleIndicator::textFieldCenterIndex)
        .Add("txtDamageList", &BattleIndicator::txtDamageList)
        .Add("mEnemy", &BattleIndicator::mEnemy)
        .Add("mPlayer", &BattleIndicator::mPlayer)
        .Add("mHeal", &BattleIndicator::mHeal)
        .Add("mEvade", &BattleIndicator::mEvade)
        .Add("mNormalText", &BattleIndicator::mNormalText);
    fields.Handler("OnAnimationEnd", &BattleIndicator::OnAnimationEnd);
}

void BattleIndicator::InitializeDamageIndicator(float damage, bool isPlayer) {
    // Fractions are cut off: 12.9 shows 12, and 0.4 shows 0.
    Show(std::to_string(FloorToInt(damage)), isPlayer ? mPlayer : mEnemy);
}

void BattleIndicator::InitializeHealIndicator(float heal) {
    Show(std::to_string(FloorToInt(heal)), mHeal);
}

void BattleIndicator::InitializeEvadeIndicator() {
    Show("Evade", mEvade);
}

void BattleIndicator::InitializeGenericText(std::string_view content) {
    Show(content, mNormalText);
}

void BattleIndicator::OnAnimationEnd() {
    SetText("");
    GetNode()->SetActive(false);
}

void BattleIndicator::Show(std::string_view text, const std::shared_ptr<Material>& look) {
    for (const Ref<WorldText>& cell : txtDamageList) cell->SetMaterial(look);
    SetText(text);
    GetNode()->SetActive(true);
    // A camera pitched by 50 degrees gives (-50, -180, 0). Without a main camera the node keeps
    // its angles.
    if (const auto camera = Camera::Main()) GetNode()->SetEulerAngles({-camera->GetNode()->EulerAngles().x, -180, 0});
}

void BattleIndicator::SetText(std::string_view text) {
    // Decoded first, so that a character of several bytes still takes one cell.
    const std::u32string letters = Text::Decode(text);
    // The letter for the leftmost cell, negative when that cell stays empty. With a centre of 4,
    // "125" starts at 1 - 4 = -3, so its digits land in cells 3, 4 and 5; eleven letters start at
    // 5 - 4 = 1, so the first is cut off.
    std::ptrdiff_t index = std::ssize(letters) / 2 - textFieldCenterIndex;
    for (const Ref<WorldText>& cell : txtDamageList) {
        const bool hasLetter = index >= 0 && index < std::ssize(letters);
        cell->SetText(hasLetter ? Text::Encode({letters.data() + index, 1}) : "");
        ++index;
    }
}

}  // namespace Orbisvale
