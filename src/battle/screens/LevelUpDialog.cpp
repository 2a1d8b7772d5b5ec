/*
 * Fills the level-up cards with skills and extras, and gives the hero the reward of the clicked
 * one. SetupOptions lays out the cards, skills first, and each click comes back as a string that
 * leads to TakeSkill or a stat or heal reward. A skill with no slot to go to hands over to
 * ReplaceSkillDialog while this dialog waits hidden. The flag hasLevelUpEnded ties the paths
 * together: rewards that end the level-up themselves set it beforehand, and otherwise Hide ends
 * the level-up.
 */
#include "battle/screens/LevelUpDialog.h"

#include "battle/controller/BattleConstants.h"
#include "battle/controller/BattleIndicator.h"
#include "battle/screens/LevelUp_SkillItem.h"
#include "battle/screens/ReplaceSkillDialog.h"
#include "content/models/HeroModel.h"
#include "content/models/SkillModel.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "framework/dispatcher/MessageSender.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"
#include "framework/ui/widgets/AutoScroll.h"

ENGINE_COMPONENT(Orbisvale::UI::LevelUpDialog);

using namespace Engine;
using BattleView::Hero;
using Orbisvale::Data::CMS::HeroModel;

namespace Orbisvale::UI {
namespace {

// Marks a clicked option as a stat. SetupUtilityCards puts it before the stat's name and
// OnUtilityOptionClicked cuts it off again, so both must use this constant.
constexpr std::string_view kStatPrefix = "Stats:";
constexpr float kHealShare = 0.3f;
constexpr Vector3 kHealTextOffset{0, 2.5f, 0};
constexpr float kSecondsBeforeReplacing = 0.5f;

// Pairs the words on a card with the HeroModel getter for that stat's growth.
struct StatCard {
    std::string_view words;
    float (HeroModel::*growth)() const;
};

/// By `ECharacterStats`.
constexpr std::array<StatCard, ConstCharacterData::statsLevelupOptions.size()> kStatCards{{
    {"vitality", &HeroModel::VitalityAdd},
    {"strength", &HeroModel::Str_Add},
    {"intelligence", &HeroModel::Intelligence_Add},
    {"attack speed", &HeroModel::AttackSpeedAdd},
    {"movement speed", &HeroModel::MovementSpeedAdd},
    {"critical rate", &HeroModel::CriticalRateAdd},
    {"critical damage", &HeroModel::CriticalFactorAdd},
    {"physical defense", &HeroModel::PhysicalDefenseAdd},
    {"magical defense", &HeroModel::MagicalDefenseAdd},
    {"evade rate", &HeroModel::EvadeRateAdd},
    {"collection range", &HeroModel::CollectionRangeAdd},
    {"skill haste", &HeroModel::SkillHasteAdd},
    {"ultimate haste", &HeroModel::UltimateHasteAdd},
}};

// The enum value is the index, so the table's rows must keep the order of ECharacterStats. A value
// past the end throws.
const StatCard& CardOf(ECharacterStats stat) {
    return kStatCards.at(static_cast<std::size_t>(stat));
}

float GrowthOf(ECharacterStats stat) {
    return std::invoke(CardOf(stat).growth, *Hero().HeroData());
}

std::string DescribeStat(ECharacterStats stat) {
    return fmt::format("Increase {} by {} points.", CardOf(stat).words, Text::FromFloat(GrowthOf(stat)));
}

// Leaves out stats the hero does not grow in, since their card would offer an increase of nothing.
// Dealing from a shuffled list gives a random choice without drawing the same entry twice.
std::vector<ECharacterStats> GrowingStatsShuffled() {
    std::vector<ECharacterStats> stats;
    for (const ECharacterStats stat : ConstCharacterData::statsLevelupOptions) {
        if (GrowthOf(stat) > 0) stats.push_back(stat);
    }
    Random::Shuffle(stats);
    return stats;
}

int HealAmount() {
    // Rounded down: a maximum of 255 gives 76.5, so 76 points.
    return FloorToInt(kHealShare * Hero().MaxHP());
}

Task<> Heal() {
    // Worked out once, so that the healing and the floating text agree. The healing comes before
    // the wait for the pooled text, so it does not depend on getting one.
    const int amount = HealAmount();
    Hero().ReceiveHeal(static_cast<float>(amount));
    const auto indicator = co_await BattleView::Battle().GetObjectFromPool<BattleIndicator>(
        BattleIndicator::kPool, Hero().Position() + kHealTextOffset);
    if (indicator) indicator->InitializeGenericText(fmt::format("+{} HP", amount));
}

/// Where the skill is held already, or else a free slot of its kind; -1 for neither.
int SlotFor(const SkillRow& row) {
    const int held = Hero().GetSkillIndex(row);
    // Slot 0 is a real slot, hence the test for >= 0.
    return held >= 0 ? held : Hero().GetEmptySkillSlot(row->SkillCategory() == ESkillCategory::Combat);
}

}  // namespace

void LevelUpDialog::Describe(Fields<LevelUpDialog>& fields) {
    fields.Inherit<CardDialog>().Add("autoScroller", &LevelUpDialog::autoScroller);
}

void LevelUpDialog::SetupOptions(std::vector<SkillRow> skills, std::vector<ELevelUpUtilityOptions> utilities) {
    skillOptions = std::move(skills);
    utilityOptions = std::move(utilities);
    ResetCards();
    // With 2 skills, 1 extra and 3 cards, the skills take cards 0 and 1 and the extra takes card
    // 2. Skills beyond the last card are not offered.
    for (std::size_t index = 0; index < std::min(skillOptions.size(), optionList.size()); ++index) {
        LevelUp_SkillItem& card = *optionList[index];
        card.GetNode()->SetActive(true);
        card.InitializeSkillOption(skillOptions[index], [this](const auto& id) { OnSkillOptionClicked(id); }).Forget();
    }
    SetupUtilityCards();
    // Comes last, when it is settled which cards are active.
    RefreshCardNavigation();
}

void LevelUpDialog::SetupUtilityCards() {
    const auto onClick = [this](const std::string& name) { OnUtilityOptionClicked(name); };
    const std::vector<ECharacterStats> stats = GrowingStatsShuffled();
    auto nextStat = stats.begin();
    std::size_t index = skillOptions.size();
    for (const ELevelUpUtilityOptions option : utilityOptions) {
        if (index >= optionList.size()) return;
        // The index moves on even if the card is then skipped. With one growing stat, the options
        // Stats, Stats, Heal starting at card 1 fill cards 1 and 3 and leave card 2 unfilled.
        LevelUp_SkillItem& card = *optionList[index++];
        if (option == ELevelUpUtilityOptions::Stats && nextStat == stats.end()) {
            Log::Warning("Ran out of unique valid stats to offer!");
            continue;
        }

        card.GetNode()->SetActive(true);
        if (option == ELevelUpUtilityOptions::Heal) {
            // The first argument is also the value that a click returns, so it must be a name that
            // OnUtilityOptionClicked can parse.
            card.InitializeUtilityOption(EnumName(option), fmt::format("Heal {} health points.", HealAmount()),
                                         onClick);
        } else {
            const ECharacterStats stat = *nextStat++;
            card.InitializeUtilityOption(std::string(kStatPrefix) + EnumName(stat), DescribeStat(stat), onClick);
        }
    }
}

void LevelUpDialog::OnMovedTo(LevelUp_SkillItem& card) {
    autoScroller->ScrollTo(card.RectTrans());
}

void LevelUpDialog::OnSkillOptionClicked(const std::string& rowId) {
    if (!TryPick()) return;
    Log::Info("OnBtnOptionClicked: {}", rowId);
    const auto offered = std::ranges::find(skillOptions, rowId, &Data::CMS::SkillModel::ID);
    // An id that was not offered becomes a null row: TakeSkill then gives nothing and just closes
    // the dialog.
    TakeSkill(offered == skillOptions.end() ? nullptr : *offered).Forget();
}

// The row is taken by value because the coroutine can outlive the click that started it.
Task<> LevelUpDialog::TakeSkill(SkillRow row) {
    if (row && row->SkillCategory() == ESkillCategory::Synergy) {
        // Noted before the wait, so that a Hide during it does not end the level-up a second time.
        NoteLevelUpEnded();
        co_await Hero().TryUpgradeToSynergy(row->ID());
    } else if (row) {
        const int slot = SlotFor(row);
        // Nothing has been given yet, so the level-up is not noted as ended and this dialog is not
        // closed here.
        if (slot < 0) co_return co_await AskWhatToReplace(row);
        NoteLevelUpEnded();
        co_await Hero().SetSkillToSkillSlot(slot, row);
    }
    // The dialog may have been destroyed during the waits above.
    if (IsDestroyed()) co_return;
    Tovrin::Dispatcher::MessageSender::SendMessage(MessageIds::kUpdateSkillList);
    Hide();
}

Task<> LevelUpDialog::AskWhatToReplace(SkillRow row) {
    // Not Hide, which would end the level-up before the player has chosen.
    HideFromOthers();
    Tovrin::Loading::Hold overlay;
    // Real seconds, because the battle is paused meanwhile.
    co_await Wait::RealSeconds(kSecondsBeforeReplacing);
    overlay.Release();
    if (IsDestroyed()) co_return;

    const auto dialog = co_await UIService::CreateDialog<ReplaceSkillDialog>();
    // Without a replacement dialog, the player gets the cards back and can pick again.
    if (!dialog) co_return ShowFromReplace();
    // The other dialog is given this one, so that it can bring the cards back or note the level-up
    // as ended.
    dialog->SetupOptions(std::move(row), this);
    dialog->Build().Show().Forget();
}

void LevelUpDialog::OnUtilityOptionClicked(const std::string& optionName) {
    if (!TryPick()) return;
    if (optionName.starts_with(kStatPrefix)) {
        if (const auto stat = ParseEnum<ECharacterStats>(optionName.substr(kStatPrefix.size()))) {
            NoteLevelUpEnded();
            Hero().UpgradePlayerStat(*stat);
        }
    } else if (ParseEnum<ELevelUpUtilityOptions>(optionName) == ELevelUpUtilityOptions::Heal) {
        // Healing does not note the end of the level-up, so the Hide below does that.
        Heal().Forget();
    }
    Hide();
}

void LevelUpDialog::Hide() {
    if (IsDestroyed()) return;
    CardDialog::Hide();
    // The exchange sets the flag before the call and returns its old value. The first Hide finds
    // false and ends the level-up; a repeated one, even from inside OnFinishedLevelUp, finds true
    // and does nothing.
    if (!std::exchange(hasLevelUpEnded, true)) Hero().OnFinishedLevelUp();
}

void LevelUpDialog::HideFromOthers() {
    GetNode()->SetActive(false);
}

void LevelUpDialog::ShowFromReplace() {
    GetNode()->SetActive(true);
    // The earlier pick led to no reward, so the cards must accept another.
    hasSelected = false;
    BindInput();
    HighlightCurrentCard();
}

}  // namespace Orbisvale::UI
