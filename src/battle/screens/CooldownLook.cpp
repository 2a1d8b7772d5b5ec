/*
 * Turns a skill's cooldown into a veil fill and a text, held as a plain value until `ShowOn`
 * writes it to the widgets.
 */
#include "battle/screens/CooldownLook.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "skills/skills/WeaponSkill.h"

using Orbisvale::BaseSkill;

namespace {

// With 3 seconds left of 12 this gives 0.25. A cooldown of zero or less gives 0 instead of a
// division by zero.
float ShareLeft(const BaseSkill& skill) {
    const float whole = skill.FinalCooldown();
    return whole > 0 ? skill.GetCooldownRemainTime() / whole : 0;
}

// With 0.2 seconds left this still gives 1, so 0 appears only once no time is left.
std::string RoundedUp(float seconds) {
    return fmt::format("{:.0f}", std::ceil(seconds));
}

}  // namespace

CooldownLook CooldownLook::Counting(const BaseSkill& skill) {
    return {ShareLeft(skill), RoundedUp(skill.GetCooldownRemainTime())};
}

CooldownLook CooldownLook::AtFirst(const BaseSkill& skill) {
    // Rounds to the nearest second: 2.4 gives "2s", where `Counting` would show 3.
    return {ShareLeft(skill), fmt::format("{:.0f}s", std::round(skill.GetCooldownRemainTime()))};
}

CooldownLook CooldownLook::InUse(const BaseSkill& skill) {
    // The number is the full cooldown, not the time remaining.
    return {1, IsUltimatePlaying(skill) ? RoundedUp(skill.FinalCooldown()) : std::string()};
}

bool CooldownLook::IsUltimatePlaying(const BaseSkill& skill) {
    const auto* ultimate = dynamic_cast<const Orbisvale::Skill::WeaponSkill*>(&skill);
    // A skill of another kind casts to null and so counts as not playing.
    return ultimate && ultimate->IsAnimating();
}

void CooldownLook::ShowOn(Engine::Image* veil, Engine::Label* label) const {
    if (veil) veil->SetFillAmount(fill);
    if (label) label->SetText(text);
}
