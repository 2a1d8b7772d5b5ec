/*
 * Plays the world map through its screen: which stage is selected, how keys and pad move between
 * stages, which mode and record a stage shows, and what a deploy needs. The fixture starts at the
 * home screen, and its helpers script the progress and leaderboard replies before the screen asks
 * for them. Two things outlive a reopened map and carry from one step to the next: the stored
 * preferences and the shared game data, where the selected mode, hero and weapon are kept.
 */
#include <set>

#include "engine/render/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "framework/services/AddressableService.h"
#include "framework/services/GamePrefs.h"
#include "framework/startup/BlackLoadingDialog.h"
#include "home/HomeSceneTest.h"
#include "home/worldmap/MapDetailUI.h"
#include "home/worldmap/WorldmapScreen.h"

using namespace Engine;
using namespace testing;
using HomeServices::GameData;
using Orbisvale::EGameMode;

namespace {

class Worldmap : public HomeSceneTest {
protected:
    Worldmap() {
        Reply("GET", "news", Data::array());
        walk.ToHome();
    }

    static Data Unlocked(int mapId, const Data& changes = Data::object()) {
        Data progress{{"mapId", mapId}, {"difficultyLevel", 1}};
        // Changes win over the defaults, since update replaces equal keys: a difficultyLevel of 5
        // takes the place of the 1 above.
        progress.update(changes);
        return {{"mapId", mapId}, {"progress", progress}};
    }

    void Open(const std::vector<Data>& unlocked, int currentMapOrder = 0) {
        Reply("GET", "maps/progress", {{"currentMapOrder", currentMapOrder}, {"maps", unlocked}});
        game.Await(UIService::ShowScreen<WorldmapScreen>());
        walk.Settle();
    }

    // The own row comes apart from the list, so a rank may lie outside it, as 11 does with 10
    // rows. Rank 0 stands for an unranked player and leaves currentRankData out. The markup in the
    // name shows whether names are displayed literally.
    void ReplyWithBoard(int rows, int myRank) {
        const auto row = [](int rank) {
            return Data{{"rank", rank}, {"userId", rank}, {"killCount", 1000}, {"user", {{"username", "<i>x"}}}};
        };
        Data board{{"items", Data::array()}, {"currentRank", myRank}};
        for (int rank = 1; rank <= rows; ++rank) board["items"].push_back(row(rank));
        if (myRank > 0) board["currentRankData"] = row(myRank);
        Reply("GET", "maps/*/leaderboard", board);
    }

    std::string Navigate(EKey key, float afterSeconds = 0.25f) {
        game.Advance(afterSeconds);
        ui.Key(key);
        return TextOf("StageName");
    }

    bool Shows(std::string_view target, std::string address) {
        const auto sprite = game.Await(Tovrin::AddressableService::Load<Sprite>(std::move(address)));
        return sprite && UIDriver::Find(target)->GetComponent<Image>()->GetSprite() == sprite;
    }

    // Some refusals raise a dialog and others don't, so OK is tapped when it is there. The 1.6
    // seconds give a deploy that went on regardless the time to show its loading dialog.
    void DeployAndExpectToStay() {
        Tap("Deploy");
        if (Sees("OK")) Tap("OK");
        game.Advance(1.6f);
        EXPECT_EQ(CountOf<Orbisvale::BlackLoadingDialog>(), 0);
        EXPECT_TRUE(UIDriver::CanTap("Deploy"));
    }

    const Data kEndless{{"unlockEndlessMode", true}};
};

TEST_F(Worldmap, StaysAtHomeWhenALoadFails) {
    for (const auto& [route, status] :
         {std::pair("maps", 500), std::pair("maps/progress", 500), std::pair("maps", 200)}) {
        Fail("GET", route, status, "<html>");
        Tap("Play");
        // A 200 with an unreadable body stays on the home screen as well, but without a dialog to
        // close.
        if (status != 200) Tap("OK");
        EXPECT_EQ(CountOf<WorldmapScreen>(), 0) << route;
        EXPECT_TRUE(UIDriver::CanTap("Play")) << route;
    }
}

TEST_F(Worldmap, OpensOnAnUnlockedStageWhateverIsStored) {
    const std::vector<Data> firstTwo{Unlocked(1), Unlocked(2)};
    // The stored value is an index from 0. Index 0 is unlocked and kept; -1, the locked 2 and the
    // far too high 99 fall back to currentMapOrder 1, Frostveil Pass.
    for (const auto& [stored, name] : {std::pair(-1, "Frostveil Pass"), std::pair(0, "Verdant Ruins"),
                                       std::pair(2, "Frostveil Pass"), std::pair(99, "Frostveil Pass")}) {
        GamePrefs::SetInt(WorldmapScreen::SELECTED_MAP_INDEX_KEY, stored);
        Open(firstTwo, /*currentMapOrder=*/1);
        EXPECT_EQ(TextOf("StageName"), name) << stored;
    }
    Tap("Stage3");
    EXPECT_EQ(TextOf("StageName"), "Frostveil Pass");

    Reply("GET", "maps", {{"items", {{{"id", 1}, {"name", "Only"}}}}});
    Open(firstTwo);
    EXPECT_EQ(TextOf("StageName"), "Only");
    EXPECT_EQ(TextOf("Stage2/Plate/Name"), "?????");
}

TEST_F(Worldmap, NavigationWrapsPassesOverLockedStagesAndStopsForADeploy) {
    Open({Unlocked(1)});
    const auto last = HomeServices::Config().MapDatas()->Datas().back()->MapData();
    Open({Unlocked(1), Unlocked(last->id)});
    EXPECT_EQ(Navigate(EKey::Left), last->name) << "every stage needs a marker";
    EXPECT_EQ(Navigate(EKey::PadRight, 0.05f), "Verdant Ruins") << "a fresh press counts, however soon";
    EXPECT_EQ(Navigate(EKey::Up), "Verdant Ruins");
    // A locked neighbour stops the move: the last stage is unlocked further on, but the selection
    // doesn't jump to it.
    EXPECT_EQ(Navigate(EKey::Right), "Verdant Ruins") << "the second stage is locked";

    // With the session reply a second late, the key press comes while the deploy is still under
    // way; it must change neither the selection nor the stored index, which stays 0.
    game.DelayNextReply("POST", "battles/sessions", 1);
    Fail("GET", "rooster");
    Tap("Deploy");
    EXPECT_EQ(Navigate(EKey::Right), "Verdant Ruins");
    ui.Wait("OK");
    EXPECT_EQ(GamePrefs::GetInt(WorldmapScreen::SELECTED_MAP_INDEX_KEY, -1), 0);
}

TEST_F(Worldmap, EachStageRemembersItsMode) {
    const std::vector<Data> stages{Unlocked(1, kEndless), Unlocked(2, kEndless), Unlocked(3)};
    Open(stages);
    EXPECT_TRUE(Sees("DeployEndless") && Sees("EndlessOn") && !Sees("EndlessOff") && !Sees("Lock"));
    Tap("EndlessOn");
    EXPECT_EQ(GameData().SelectedGameMode, EGameMode::Endless) << "the chosen mode's face switches nothing";
    Tap("Mode");
    EXPECT_TRUE(!Sees("DeployEndless") && !Sees("EndlessOn") && Sees("EndlessOff"));

    // Stage 3 gets a stored endless choice without having endless unlocked, and the lock has to
    // win. Stage 1 keeps the Mission picked before the map was reopened, and stage 2, never
    // switched, starts in Endless because it is unlocked there.
    GamePrefs::SetInt("ENDLESS_MODE_3", 1);
    Open(stages);
    for (const auto& [stage, mode] : {std::pair("Stage2", EGameMode::Endless), std::pair("Stage1", EGameMode::Mission),
                                      std::pair("Stage3", EGameMode::Mission)}) {
        Tap(stage);
        EXPECT_EQ(GameData().SelectedGameMode, mode) << stage;
    }
    EXPECT_TRUE(Sees("Lock") && Sees("EndlessOff"));
    Tap("Mode");
    EXPECT_EQ(GameData().SelectedGameMode, EGameMode::Mission) << "not unlocked";
}

TEST_F(Worldmap, DetailsShowTheRecordAndWhatHasBeenMet) {
    Open({Unlocked(1, {{"difficultyLevel", 5}, {"killCount", 1204}, {"hasPlayedBefore", true}, {"bossDefeated", true}}),
          {{"mapId", 2}, {"progress", nullptr}}});
    const auto dial = [] { return TextOf("Before") + TextOf("Difficulty/Value") + TextOf("After"); };
    // The dial joins the levels before, at and after the current one. Level 5 reads 4, 5, 1, as 1
    // follows 5 again; a stage without progress stands at 1 and reads 0, 1, 2.
    EXPECT_EQ(dial(), "451");
    EXPECT_EQ(TextOf("Kills/Value"), "1,204");
    EXPECT_TRUE(Shows("Enemy1", "Icon/Bosses/B01") && Shows("Enemy2", "Icon/Enemies/E01"));
    EXPECT_TRUE(Shows("Drop1", "Pickup/Core") && !Shows("Drop2", "Pickup/Core"));
    EXPECT_FALSE(Sees("Unexplored") || Sees("Enemy12"));

    Tap("Stage2");
    EXPECT_EQ(dial(), "012");
    EXPECT_EQ(TextOf("Kills/Value"), "0");
    EXPECT_TRUE(Sees("Unexplored") && !Sees("Enemy1"));
    Tap("OpenLeaderboard");
    EXPECT_EQ(TextOf("Own/Row/Kills"), "0");
    Tap("CloseLeaderboard");
    Fail("POST", "battles/sessions");
    DeployAndExpectToStay();
    EXPECT_THAT(Sent("battles/sessions"), ElementsAre(R"({"mapId":2,"difficultyLevel":1,"isEndlessMode":false})"));
}

TEST_F(Worldmap, TheOwnRowIsInTheListOrBelowIt) {
    Open({Unlocked(1, kEndless)});
    // The reply is scripted first, as the board is requested on opening; a board that is still
    // open is closed before that, to get a fresh request.
    const auto reopen = [&](int rows, int myRank) {
        ReplyWithBoard(rows, myRank);
        if (Sees("CloseLeaderboard")) Tap("CloseLeaderboard");
        Tap("OpenLeaderboard");
    };

    reopen(10, 11);
    EXPECT_EQ(TextOf("Own/Row/Name"), "#11 <i>x");
    EXPECT_EQ(TextOf("Own/Row/Medal/Rank"), "11");
    EXPECT_EQ(TextOf("Champion/Name"), "#1 <i>x");
    EXPECT_TRUE(Sees("Own/Row/Highlight") && Shows("Place3/Row/Medal", "Icon/Rank/3"));

    Tap("Dismiss");
    Tap("Mode");
    reopen(5, 4);
    EXPECT_TRUE(Sees("Place4/Row/SoftDisabled") && !Sees("Place5/Row/SoftDisabled"));
    EXPECT_FALSE(Sees("Own") || Sees("Place6/Row"));

    Open({Unlocked(1, {{"killCount", 7}})});
    reopen(0, 0);
    // Without a rank the row is made up from the player and the stage's record: the name, a dash
    // for the rank and 7 kills, which join to the expected text.
    EXPECT_EQ(TextOf("Own/Row/Name") + TextOf("Own/Row/Medal/Rank") + TextOf("Own/Row/Kills"), "#1001 Wanderer-7");
    EXPECT_TRUE(Sees("Own/Row/Disabled") && !Sees("Champion"));
}

TEST_F(Worldmap, NothingOfAnotherStagesLeaderboardStays) {
    ReplyWithBoard(3, 3);
    Open({Unlocked(1), Unlocked(2)});
    EXPECT_EQ(TextOf("Rank/Value"), "3");
    ReplyWithBoard(3, 3);
    Tap("OpenLeaderboard");
    Tap("CloseLeaderboard");

    ReplyWithBoard(9, 9);
    game.DelayNextReply("GET", "maps/1/leaderboard", 1);
    Tap("Stage1");
    EXPECT_EQ(TextOf("Rank/Value"), "3rd");
    // Stage 1's reply with rank 9 arrives after a second, when stage 2 is already selected and its
    // own reply is still far off. Neither that 9 nor the earlier 3rd may show, so the rank is a
    // dash.
    game.DelayNextReply("GET", "maps/2/leaderboard", 10);
    Tap("Stage2");
    game.Advance(1.5f);
    EXPECT_EQ(TextOf("Rank/Value"), "-");

    Reply("GET", "maps/*/leaderboard", nullptr);
    Tap("OpenLeaderboard");
    EXPECT_TRUE(game.Logged("Leaderboard API returned empty data for map 2"));
    EXPECT_FALSE(Sees("Champion") || Sees("Place1/Row"));
}

TEST_F(Worldmap, WithoutTheRosterADeployNeedsAHeroFromBefore) {
    // Level 0 is raised: the sessions sent below carry difficultyLevel 1.
    Open({Unlocked(1, {{"difficultyLevel", 0}})});
    Fail("GET", "rooster");
    DeployAndExpectToStay();
    Fail("GET", "rooster", 200, "<html>");
    DeployAndExpectToStay();
    EXPECT_TRUE(game.Logged("Failed to load roster before battle: "));
    EXPECT_THAT(Events("battle_start"), IsEmpty());

    // A hero and a weapon chosen earlier are enough to go on when the roster can't be loaded; the
    // two tries above fail because none is set yet.
    GameData().SelectedHeroCode = "H01";
    GameData().SelectedHeroId = std::stoi(HomeServices::Config().HeroDatas()->Datas().front()->ID());
    GameData().SelectedWeaponCode = "W01";
    GameData().SelectedWeaponId = std::stoi(HomeServices::Config().WeaponDatas()->Datas().front()->ID());
    GameData().ArtifactCore = 40;
    Fail("GET", "rooster");
    ui.Tap("Deploy");
    ui.Wait("DEPLOYING");
    EXPECT_EQ(GameData().ArtifactCore, 0);
    EXPECT_EQ(GameData().SelectedMapName, "Verdant Ruins");
    EXPECT_THAT(Sent("battles/sessions"), Each(HasSubstr(R"("difficultyLevel":1)")));
    EXPECT_THAT(Events("battle_start"), ElementsAre("0 Mission 1"));
}

}  // namespace

// With a pad alone: up and down move the focus through every control beside the map, across picks the stage, and
// quick presses all count.
TEST_F(Worldmap, UpAndDownMoveTheFocusToEveryControlAndAcrossPicksTheStage) {
    Open({Unlocked(1, kEndless), Unlocked(2)});
    const auto focused = [] {
        const Engine::Ref<Control> control = Shared<UISystem>().Focused();
        return control ? control->GetNode()->name : "";
    };
    std::set<std::string> reached;
    // Five ups outnumber the three downs, and the focus has to end on Back.
    for (const EKey key : {EKey::PadDown, EKey::PadDown, EKey::PadDown, EKey::PadUp, EKey::PadUp, EKey::PadUp,
                           EKey::PadUp, EKey::PadUp}) {
        ui.Key(key);
        reached.insert(focused());
    }
    EXPECT_THAT(reached, IsSupersetOf({"Back", "OpenLeaderboard", "Switch", "DeployEndless"}));
    EXPECT_EQ(focused(), "Back");
    EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown());

    ui.Key(EKey::PadDown);
    ui.Key(EKey::PadDown);
    ASSERT_EQ(focused(), "Switch");
    ui.Key(EKey::PadSouth);
    EXPECT_EQ(GameData().SelectedGameMode, EGameMode::Mission);

    ui.Key(EKey::PadRight);
    EXPECT_EQ(TextOf("StageName"), "Frostveil Pass");
    ui.Key(EKey::PadLeft);
    EXPECT_EQ(TextOf("StageName"), "Verdant Ruins");
}
