/*
 * Scores the cards of the open dialog and sends one key press per call, either toward the best
 * card or to confirm it. Act calls ChooseCard round after round while time stands still, and the
 * scores are worked out afresh each time, so no choice is remembered between presses.
 */
#include <algorithm>

#include "battle/screens/CardDialog.h"
#include "battle/screens/LevelUp_SkillItem.h"
#include "battle/screens/ReplaceSkillDialog.h"
#include "content/models/SkillModel.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "support/game/Autoplayer.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using namespace Orbisvale;
using Card = Ref<UI::LevelUp_SkillItem>;

namespace {

// A card without a skill can be a heal or a stat, and only the label tells them apart, so its text
// must match exactly.
bool IsHealCard(const Card& card) {
    const auto labels = card->GetNode()->FindComponentsBelow<Label>();
    return !card->Skill() && std::ranges::any_of(labels, [](const auto& label) { return label->GetText() == "Heal"; });
}

/// A heal when it is needed; else a synergy, combat skills, enhancers and stats, in that order.
int WorthOfOffer(const Card& card) {
    const PlayerControl& hero = BattleHarness::Hero();
    if (IsHealCard(card)) return hero.HP() < hero.MaxHP() * 0.45f ? 100 : 1;
    const SkillRow& skill = card->Skill();
    if (!skill) return 2;
    if (skill->SkillCategory() == ESkillCategory::Synergy) return 50;

    const bool isCombat = skill->SkillCategory() == ESkillCategory::Combat;
    // A new skill with no free slot of its kind would push another out, so it scores 0, below even
    // an unneeded heal. Otherwise a combat skill of level 3 scores 23 and an enhancer 13.
    const bool costsAnother = hero.GetSkillIndex(skill) < 0 && hero.GetEmptySkillSlot(isCombat) < 0;
    return costsAnother ? 0 : (isCombat ? 20 : 10) + skill->Level();
}

// Negated so that the maximum is the lowest level: -1 beats -4. Each card here must carry a skill.
int WorthOfLosing(const Card& card) {
    return -card->Skill()->Level();
}

}  // namespace

void Autoplayer::ChooseCard() {
    const auto dialog = Scenes::FindFirst<UI::CardDialog>();
    if (!dialog) return;
    const auto worth = dialog.As<ReplaceSkillDialog>() ? WorthOfLosing : WorthOfOffer;
    // Among equals the first card wins, which keeps the target the same from press to press. At
    // least one card must be shown.
    const bool isOnBest = dialog->CurrentCard() == std::ranges::max(dialog->ShownCards(), {}, worth);
    ui.Key(isOnBest ? EKey::Enter : EKey::Right);
}
