/*
 * Sends text commands to one running game and takes it through two battles, with a loss and the
 * home screen between them. The first battle must hold the stage, hero, weapon and mode that were
 * asked for, and the second must start afresh.
 */
#include <gmock/gmock.h>

#include "content/session/GameDataService.h"
#include "support/game/BattleHarness.h"
#include "support/game/drive/DriveSession.h"

using testing::HasSubstr;

namespace {

TEST(Deploy, LeadsByTapsIntoTheBattleThatWasAskedForAndBackAndIntoAnother) {
    GameHarness game;
    DriveSession session(game);
    const auto run = [&](std::initializer_list<const char*> lines) {
        for (const char* line : lines) ASSERT_EQ(session.Run(line).dump(), R"({"ok":true})") << line;
    };
    const auto battle = [&] { return session.Run("state")["battle"]; };

    // Both are refused until everything has been granted.
    EXPECT_THAT(session.Run("deploy hero=2").dump(), HasSubstr("There is no hero 2"));
    EXPECT_FALSE(session.Run("deploy mode=endless")["ok"]);
    run({"grant all", "deploy stage=2 hero=3 weapon=4 mode=endless", "autoplay 30"});
    const auto& chosen = Orbisvale::BattleController::GameData();
    EXPECT_EQ(chosen.SelectedMapCode + chosen.SelectedHeroCode + chosen.SelectedWeaponCode, "M02H03W04");
    EXPECT_EQ(chosen.SelectedGameMode, Orbisvale::EGameMode::Endless);
    EXPECT_GT(battle()["kills"], 5);
    EXPECT_TRUE(battle()["result"].is_null());

    BattleHarness::Kill(BattleHarness::Hero());
    run({"wait Retry"});
    EXPECT_EQ(battle()["result"], "lose");

    run({"tap Home", "wait HomeScreen", "deploy stage=1", "autoplay 10"});
    // The first battle ran for 30 s, so a time of at most 10 shows that the clock started over.
    EXPECT_LE(battle()["time"], 10);
    EXPECT_GT(battle()["enemies"].get<int>() + battle()["kills"].get<int>(), 3);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
