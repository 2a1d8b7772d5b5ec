// From no skills at all to each synergy, by tapping the cards that the game offers.
#include <gmock/gmock.h>

#include "battle/screens/LevelUpDialog.h"
#include "battle/screens/LevelUp_SkillItem.h"
#include "content/models/SkillModel.h"
#include "engine/scene/Scenes.h"
#include "support/engine/UIDriver.h"
#include "support/game/TrainingGround.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

/// Takes the first wanted skill that is on offer, and else the last card, which is never a skill.
void TakeAnOffer(TrainingGround& game, const std::vector<std::string>& wanted) {
    game.Hero().CheatLevelUp();
    UIDriver ui(game);
    ui.Wait("Card1");
    game.Advance(1);

    const auto cards = Scenes::FindFirst<UI::LevelUpDialog>()->ShownCards();
    const auto isWanted = [&](const auto& card) {
        return card->Skill() && std::ranges::count(wanted, card->Skill()->SkillCode()) > 0;
    };
    const auto found = std::ranges::find_if(cards, isWanted);
    ui.Tap((found == cards.end() ? cards.back() : *found)->GetNode()->name);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Hero().IsLevelingUp() && Time::Scale() > 0; }, 5));
}

TEST(Synergies, AreReachedThroughRealOffers) {
    const struct {
        int hero;
        std::string synergy, replaced, kept;
    } roads[] = {{1, "SYN-01", "CBT-02", "CBT-04"}, {2, "SYN-02", "CBT-03", "CBT-01"}};

    for (const auto& [hero, synergy, replaced, kept] : roads) {
        SCOPED_TRACE(synergy);
        TrainingGround game({.hero = hero, .mode = EGameMode::Endless});
        for (int offer = 0; offer < 150 && !game.Hero().IsOwningSkill(synergy); ++offer) {
            ASSERT_NO_FATAL_FAILURE(TakeAnOffer(game, {synergy, replaced, kept}));
        }
        ASSERT_TRUE(game.Hero().IsOwningSkill(synergy));
        EXPECT_FALSE(game.Hero().IsOwningSkill(replaced));
        EXPECT_TRUE(game.Hero().HasSkillMaxLevel(game.Hero().IsOwningSkill(kept).value_or(-1)));
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
}

}  // namespace
