// The whole game from an empty data folder, by taps, keys and the stick alone. Any change to the battle shifts a seeded
// fight, so no single one has to be won: the player tries again, as anyone would.
#include <gmock/gmock.h>

#include "battle/mode/GameModeController.h"
#include "home/HomeServices.h"
#include "support/game/Autoplayer.h"
#include "support/game/BattleHarness.h"
#include "support/game/HomeWalk.h"
#include "support/game/MenuHarness.h"

using namespace Engine;
using namespace testing;
using HomeServices::GameData;
using Orbisvale::EGameMode;

namespace {

/// Enough for a stage that is won one time in five.
constexpr int kMostTries = 40;

struct Gear {
    const char* hero;
    const char* weapon;
    const char* codes;
};
constexpr Gear kGearInTheShop[] = {
    {"Bram", "Galewing", "H03 W02"}, {"Isolde", "Tidepearl", "H02 W03"}, {"Vesper", "Nightreaper", "H04 W04"}};

/// Each step begins and ends on the home screen.
struct Campaign : Test {
    void Taps(std::initializer_list<std::string_view> targets) {
        for (const std::string_view target : targets) {
            ui.WaitAndTap(target);
            walk.Settle();
        }
    }

    /// False when the stage or the mode is locked. Stays on the world map.
    bool Choose(int stage, EGameMode mode) {
        walk.ToWorldMap();
        Taps({"Stage" + std::to_string(stage)});
        const auto wanted = NumberedEntry(HomeServices::Config().MapDatas()->Datas(), stage, "stage");
        if (MenuHarness::TextOf("StageName") != wanted->MapData()->name) return false;
        if (GameData().SelectedGameMode != mode && UIDriver::CanTap("Mode")) Taps({"Mode"});
        return GameData().SelectedGameMode == mode;
    }

    bool IsOpen(int stage, EGameMode mode) {
        const bool isOpen = Choose(stage, mode);
        walk.ToHome();
        return isOpen;
    }

    void Deploy(int stage, EGameMode mode) {
        if (!Choose(stage, mode)) throw std::runtime_error("Stage " + std::to_string(stage) + " is locked");
        Taps({"Deploy"});
        BattleHarness::WaitForBattle(game);
    }

    /// From the result.
    void GoHome() {
        Taps({"Home"});
        walk.ToHome();
    }

    /// True for a win.
    bool PlayMission(int stage) {
        Deploy(stage, EGameMode::Mission);
        const bool hasWon = Autoplayer(game).PlayToResult() == "win";
        EXPECT_GT(BattleHarness::Battle().KillCount(), 0);
        EXPECT_TRUE(!hasWon || BattleHarness::Battle().GameModeController()->HasKillMapBoss());
        GoHome();
        return hasWon;
    }

    /// True when the hero has outlived the stage's own waves. The player then quits.
    bool PlayEndless(int stage) {
        Deploy(stage, EGameMode::Endless);
        const auto& battle = BattleHarness::Battle();
        const auto waves = std::ssize(HomeServices::Config().WaveDatas()->Datas());
        Autoplayer player(game);
        while (battle.WaveCount() <= waves + 1 && !player.Play(5)) continue;
        const bool isPastLastWave = battle.WaveCount() > waves + 1;
        TryUntil("leave the battle", [&] {
            if (UIDriver::CanTap("Quit battle")) ui.Tap("Quit battle");
            // Cards may be on offer, or come up instead of the pause menu.
            if (!player.Play(1) && Time::Scale() != 0) ui.Key(EKey::Escape);
            game.Advance(1);
            return UIDriver::CanTap("Retry");
        });
        GoHome();
        return isPastLastWave;
    }

    /// False when there is not enough Core.
    bool Buy(std::string_view tab, std::string_view name) {
        const int before = GameData().CoreBalance();
        Taps({"Shop", tab});
        TapBuy(game, name);
        const bool canPay = !UIDriver::Find("Insufficient Core");
        if (canPay) Taps({"Confirm"});
        Taps({"OK", "Back"});
        EXPECT_EQ(GameData().CoreBalance() < before, canPay);
        return canPay;
    }

    void EarnAndBuy(std::string_view tab, std::string_view name) {
        TryUntil("buy " + std::string(name), [&] {
            if (Buy(tab, name)) return true;
            PlayMission(2);
            return false;
        });
    }

    static void TryUntil(const std::string& aim, const std::function<bool()>& succeeds) {
        for (int tries = 0; tries < kMostTries; ++tries) {
            if (succeeds()) return;
        }
        throw std::runtime_error("The player never managed to " + aim);
    }

    static std::string GearInBattle() { return GameData().SelectedHeroCode + " " + GameData().SelectedWeaponCode; }

    GameHarness game;
    UIDriver ui{game};
    HomeWalk walk{game};
};

TEST_F(Campaign, IsWonFromTheFirstStartPaysForTheWholeShopAndIsAllThereAfterARestart) {
    walk.ToHome();
    for (int stage = 1; stage <= 3; ++stage) {
        EXPECT_FALSE(IsOpen(stage, EGameMode::Endless));
        EXPECT_TRUE(stage == 3 || !IsOpen(stage + 1, EGameMode::Mission));
        TryUntil("win stage " + std::to_string(stage), [&] { return PlayMission(stage); });
        EXPECT_TRUE(IsOpen(stage, EGameMode::Endless));
    }
    TryUntil("outlive the waves", [&] { return PlayEndless(1); });
    EXPECT_EQ(GearInBattle(), "H01 W01");

    Taps({"Shop", "Yes"});
    EnterEmailAndCode(game, MenuHarness::kEmail);
    Taps({"Back"});
    for (const auto& [hero, weapon, codes] : kGearInTheShop) {
        EarnAndBuy("Tabs/Tab1", hero);
        EarnAndBuy("Tabs/Tab2", weapon);
        Taps({"Heroes", hero, "Enroll", "Details", "Weapon", weapon, "Equip", "BackToList", "Back"});
        PlayMission(1);
        EXPECT_EQ(GearInBattle(), codes);
    }

    const int player = GameData().UserData->userId;
    const int core = GameData().CoreBalance();
    const auto heroes = HomeServices::Config().HeroDatas()->Datas().size();
    const auto weapons = HomeServices::Config().WeaponDatas()->Datas().size();
    game.App().DeliverQuit();
    game.Restart();
    walk.ToHome();
    EXPECT_EQ(GameData().UserData->userId, player);
    EXPECT_EQ(GameData().CoreBalance(), core);
    EXPECT_THAT(HomeServices::Config().HeroDatas()->Datas(), SizeIs(heroes));
    EXPECT_THAT(HomeServices::Config().WeaponDatas()->Datas(), SizeIs(weapons));
    Deploy(3, EGameMode::Endless);
    EXPECT_EQ(GearInBattle(), "H04 W04");

    // A mission that outlives its waves asks the table for the one after the last, which the table reports.
    EXPECT_THAT(game.Errors(), Each(MatchesRegex("GetDataByWaveIndex: Wave index [0-9]+ is out of range\\.")));
    EXPECT_FALSE(game.Logged("Loading image at") || game.Logged("Exception loading image"));
}

}  // namespace
