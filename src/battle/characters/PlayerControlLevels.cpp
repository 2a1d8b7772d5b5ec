// Experience, the offer of cards that a level brings, and the cards that raise a stat.
#include <algorithm>

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/CharacterCanvas.h"
#include "battle/characters/CharacterEffectsControl.h"
#include "battle/characters/PickupDetector.h"
#include "battle/characters/PlayerControl.h"
#include "battle/characters/Rolls.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/screens/GameScreenViewModel.h"
#include "battle/screens/LevelUpDialog.h"
#include "content/ConfigManager.h"
#include "framework/audio/SoundService.h"
#include "framework/ui/UIService.h"
#include "skills/skills/BaseSkill.h"

namespace Orbisvale {
namespace {

/// Tells the screen that there is no gain to show.
constexpr int kNoGain = -1;
/// Long enough for the level-up's effect to be seen.
constexpr float kSecondsBeforeOffer = 1;
// The pause between the end of the last offer and the look at leftover experience, so a second
// level does not start in the same moment.
constexpr float kSecondsBeforeNextLevel = 0.25f;
constexpr float kOfferClearance = 10;
/// Not counting a synergy.
constexpr std::size_t kCardsInOffer = 4;
// Attack speed is kept as an interval, so this lower bound is the fastest attack that stat cards
// can reach.
constexpr float kLeastAttackInterval = 0.1f;
constexpr float kHighestRate = 100;

// Appends `count` rows that `offered` does not hold yet. The pool must have no duplicates: with
// more than `count` distinct rows, `count` fresh ones remain even if one is the synergy already in
// `offered`, so the loop ends. A smaller pool is taken whole, and the offer then has fewer cards.
void DrawSkills(const std::vector<SkillRow>& candidates, std::size_t count, std::vector<SkillRow>& offered) {
    if (candidates.size() <= count) {
        offered.insert(offered.end(), candidates.begin(), candidates.end());
        return;
    }
    for (const std::size_t wanted = offered.size() + count; offered.size() < wanted;) {
        const SkillRow& drawn = candidates[Engine::Random::Index(candidates.size())];
        if (std::ranges::find(offered, drawn) == offered.end()) offered.push_back(drawn);
    }
}

/// Never more than one heal.
std::vector<ELevelUpUtilityOptions> DrawUtilities(std::size_t count) {
    using enum ELevelUpUtilityOptions;
    std::vector<ELevelUpUtilityOptions> drawn;
    while (drawn.size() < count) {
        // Once a heal is drawn, the rest can only be stats cards. For two cards the outcome is two
        // stats, or one of each in either order.
        const bool isStats = RollPercent() < 50 || std::ranges::find(drawn, Heal) != drawn.end();
        drawn.push_back(isStats ? Stats : Heal);
    }
    return drawn;
}

}  // namespace

// Also called with 0 to spend what was left over. With 250 gathered and 100 needed, 150 stay; if
// the next level needs 120, the later call gains it and leaves 30.
void PlayerControl::PickupXP(int amount) {
    // Rounded down for each pickup, so fractions are not carried over: a factor of 1.5 turns 1
    // into 1 and 3 into 4.
    xp += Engine::FloorToInt(expReceivedModify * static_cast<float>(amount));
    BattleController::Instance()->GameViewModel()->UpdateXP(amount, XpFraction());
    Engine::Log::Info("Picked up {} XP. Current XP: {}/{}", amount, xp, xpForNextLevel);
    if (xp < xpForNextLevel || isLevelingUp) return;

    Engine::Log::Info("Leveling up...");
    xp -= xpForNextLevel;
    GainLevel();
}

// Skips the check for a running level-up. If an offer is already waiting or on show, the new one
// is queued by `OnLevelUp`.
void PlayerControl::CheatLevelUp() {
    xp = 0;
    GainLevel();
}

void PlayerControl::GainLevel() {
    // Set before anything else, so that experience picked up from here on only gathers in
    // `PickupXP`.
    isLevelingUp = true;
    ++level;
    // Must come before `XpFraction` is read below, which divides by the new need.
    UpdateNextLevelXPNeed(level);

    const auto& screen = BattleController::Instance()->GameViewModel();
    screen->playerLevel = level;
    screen->UpdateXP(kNoGain, XpFraction());
    characterEffects->PlayLevelUpEffect(true);
    SoundService::PlaySoundEffect(ESoundFx::sfx_LevelUp);
    characterCanvas->UpdatePlayerLevel(level);
    OnLevelUp();
}

float PlayerControl::XpFraction() const {
    // Can exceed 1 while a level-up is running, since experience gathers without being spent. The
    // test guards the division while no need is set.
    return xpForNextLevel > 0 ? static_cast<float>(xp) / static_cast<float>(xpForNextLevel) : 0;
}

void PlayerControl::UpdateNextLevelXPNeed(int forLevel) {
    const auto row = BattleController::ConfigManager().HeroLevelDatas()->GetLevelData(forLevel);
    // Without a row for the level, the need becomes the largest int, which in practice ends
    // levelling and keeps the bar near empty.
    xpForNextLevel = row ? row->NeededExp() : std::numeric_limits<int>::max();
}

void PlayerControl::OnLevelUp() {
    // One offer runs at a time. `queuedOffers` counts those behind it, not the running one, and
    // `OnFinishedLevelUp` takes them one by one.
    if (offerState != EOfferState::None) {
        ++queuedOffers;
        return;
    }
    RunOffer().Forget();
}

Engine::Task<> PlayerControl::RunOffer() {
    // The cards are drawn before the wait, so they reflect the slots as they were when the offer
    // began.
    LevelUpOffer offer = DrawOffer();
    offerState = EOfferState::Waiting;
    co_await Engine::Wait::Seconds(kSecondsBeforeOffer);
    // The hero may have been destroyed during the wait, so this is tested before any member is
    // touched.
    if (IsDestroyed()) co_return;
    const auto battle = BattleController::Instance();
    if (isDeath || battle->IsGameOver) co_return DropOffers();

    battle->EnemiesController()->PushEnemiesAwayFromPlayer(Position(), kOfferClearance);
    battle->PauseGame(false);
    const auto dialog = co_await UIService::CreateDialog<UI::LevelUpDialog>();
    // Set only now, because `OnFinishedLevelUp` ignores calls while the state is Waiting. The
    // branch below depends on this order as well.
    offerState = EOfferState::Shown;
    // With no dialog there is nobody to resume the battle or end the offer, so both happen here.
    // Otherwise the battle would stay paused.
    if (!dialog) {
        battle->UnpauseGame(false);
        co_return OnFinishedLevelUp();
    }
    dialog->SetupOptions(std::move(offer.skills), std::move(offer.utilities));
    dialog->Show().Forget();
    SoundService::PlaySoundEffect(ESoundFx::sfx_ShowCards);
}

void PlayerControl::OnFinishedLevelUp() {
    // A late second call for the previous offer must not end the next one, which is still waiting
    // to be shown.
    if (offerState == EOfferState::Waiting) return;
    offerState = EOfferState::None;
    // `isLevelingUp` stays as it is while offers are queued, so leftover experience is looked at
    // only after the last of them.
    if (queuedOffers > 0) {
        --queuedOffers;
        OnLevelUp();
        return;
    }
    isLevelingUp = false;
    CallLater(kSecondsBeforeNextLevel, [this] { PickupXP(0); });
}

// Unlike `OnFinishedLevelUp`, this throws the queue away and schedules no further look at the
// experience.
void PlayerControl::DropOffers() {
    offerState = EOfferState::None;
    queuedOffers = 0;
    isLevelingUp = false;
}

LevelUpOffer PlayerControl::DrawOffer() {
    LevelUpOffer offer;
    // Asking has a side effect: a synergy returned for the first time is recorded as offered. Call
    // this only for an offer that will be shown.
    if (const auto synergyCode = CanUpgradeToSynergySkill()) {
        Engine::Log::Info("can upgragde to synergy: {}", *synergyCode);
        offer.skills.push_back(BattleController::ConfigManager().SkillDatas()->GetDataByID(*synergyCode));
    }

    bool canGain = false;
    // An empty slot counts as not at its maximum, so the hero can gain as long as one slot is free
    // or can be upgraded.
    for (int index = 0; index < std::ssize(skillSlots); ++index) canGain = canGain || !HasSkillMaxLevel(index);
    // Normally three skills and one utility, or two and two when nothing can be gained. A synergy
    // comes on top, making five cards.
    const std::size_t utilityCount = canGain ? 1 : 2;
    DrawSkills(SkillCandidates(canGain), kCardsInOffer - utilityCount, offer.skills);
    offer.utilities = DrawUtilities(utilityCount);
    return offer;
}

std::vector<SkillRow> PlayerControl::SkillCandidates(bool canGain) const {
    const auto table = BattleController::ConfigManager().SkillDatas();
    auto pool = table->GetSkillsByCategoryAndLevel(ESkillCategory::Enhance, 1, unavailableSkills);
    for (SkillRow& row : table->GetSkillsByCategoryAndLevel(ESkillCategory::Combat, 1, unavailableSkills)) {
        pool.push_back(std::move(row));
    }

    // An owned skill is offered at its next level instead of its first.
    for (const Skill::SkillSlot& slot : skillSlots) {
        const SkillRow owned = slot.skill ? slot.skill->SkillDataCMS() : nullptr;
        if (!owned) continue;
        // With a skill owned at level 2, its level 1 row leaves the pool and its level 3 row
        // joins. At the top level there is no next row, so the skill drops out.
        const auto first = std::ranges::find(pool, owned->SkillCode(), &Data::CMS::SkillModel::SkillCode);
        if (first != pool.end()) pool.erase(first);
        const SkillRow next = table->GetSkillByCodeLevel(owned->SkillCode(), owned->Level() + 1);
        if (next && std::ranges::find(pool, next) == pool.end()) pool.push_back(next);
    }
    // What is left are skills the hero does not own, which can only come in by replacing another.
    if (!canGain) std::erase_if(pool, [&](const SkillRow& row) { return GetSkillIndex(row) >= 0; });
    return pool;
}

void PlayerControl::UpgradePlayerStat(ECharacterStats stat) {
    GrowStat(stat);
    UpdateUI();
    // The battle resumes first, because finishing may start a queued offer, which pauses the
    // battle again by itself.
    BattleController::Instance()->UnpauseGame(false);
    OnFinishedLevelUp();
}

void PlayerControl::GrowStat(ECharacterStats stat) {
    using enum ECharacterStats;
    switch (stat) {
        case Vit:
            // Only the maximum grows; current health is not raised here.
            maxHP += heroData->VitalityAdd();
            UpdateHPBar();
            UpdateDebugText();
            break;
        case AtkSpd:
            // Subtracted because a shorter interval means faster attacks.
            baseAtkSpd -= heroData->AttackSpeedAdd();
            // `this->` is required: `using enum` brings in an enumerator named AtkSpd that hides
            // the method.
            if (this->AtkSpd() < kLeastAttackInterval) baseAtkSpd = kLeastAttackInterval;
            break;
        case MoveSpd:
            // The animation gets the relative gain, measured against the speed before the card:
            // 0.4 on a base of 4 gives 0.1. The addition must therefore follow, and a base of zero
            // must not be divided by.
            if (baseMoveSpd > 0) {
                animatorController->UpdateAnimationMoveSpeedDefault(heroData->MovementSpeedAdd() / baseMoveSpd);
            }
            baseMoveSpd += heroData->MovementSpeedAdd();
            break;
        case CollectionRange:
            dropRange += heroData->CollectionRangeAdd();
            // The box gets the range with its modifier applied: a base raised from 2 to 2.5 with a
            // modifier of 2 gives 5.
            pickupDetector->UpdateDetectionRange(DropRange());
            break;
        case Str: strength += heroData->Str_Add(); break;
        case Int: intelligence += heroData->Intelligence_Add(); break;
        // Capped, so 98 plus 5 gives 100. The evade rate below follows the same rule.
        case CritRate: critRate = std::min(critRate + heroData->CriticalRateAdd(), kHighestRate); break;
        case CritFact: critDamage += heroData->CriticalFactorAdd(); break;
        case PhysDef: defPhysic += heroData->PhysicalDefenseAdd(); break;
        case MagDef: defMagic += heroData->MagicalDefenseAdd(); break;
        case EvaRate: evadeRate = std::min(evadeRate + heroData->EvadeRateAdd(), kHighestRate); break;
        case SkillHaste: skillHaste += heroData->SkillHasteAdd(); break;
        case UltiHaste: ultiHaste += heroData->UltimateHasteAdd(); break;
        default: break;
    }
}

void PlayerControl::UpdateUI() {
    const auto& screen = BattleController::Instance()->GameViewModel();
    screen->playerLevel = level;
    screen->strength = Strength();
    screen->attackSpeed = AtkSpd();
    screen->UpdateProperties();
}

}  // namespace Orbisvale
