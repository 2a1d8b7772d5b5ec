/*
 * Ends battles in different ways, by death, time limit, quitting, retry or a session closed
 * elsewhere, and checks what reaches the backend and what the player sees. The fixture starts from
 * fixed numbers, so the PATCH that ends a session can be compared whole with EndBody, while the
 * analytics events tell how the battle ended. Scripted failures then follow an end from the first
 * error through its resend to the outbox that sends it later. The last tests cover building a
 * battle from the selected content and replaying it from a seed.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "analytics/driver/Analytics.h"
#include "battle/controller/BattleEndOutbox.h"
#include "battle/mode/GameModeController.h"
#include "battle/screens/GameScreenViewModel.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/Loading.h"
#include "support/engine/UIDriver.h"
#include "support/game/Autoplayer.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using namespace Orbisvale;
using Document = nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kSessionRoute = "battles/sessions/*";
constexpr const char* kResult = "BattleResultDialog";

/// A quiet battle that is 40 seconds, 7 kills and 12 Core old.
class Ending : public BattleHarness {
public:
    Ending() : BattleHarness({.quiet = true}) {
        Battle().DebugSetTotalPlayTime(40);
        Battle().GameViewModel()->killCount = 7;
        BattleController::GameData().ArtifactCore = 12;
    }

    /// The bodies of all requests so far with that method on a path that starts so.
    std::vector<Document> Sent(std::string_view method, std::string_view path = "battles/sessions") {
        // TakeRequests empties the backend's log, so what it hands over is gathered in a member.
        // Otherwise asking for PATCH would swallow the GET and analytics requests that a later
        // call looks for.
        std::ranges::move(Backend().TakeRequests(), std::back_inserter(requests));
        std::vector<Document> bodies;
        for (const auto& request : requests) {
            if (request.method != method || !request.path.starts_with(path)) continue;
            bodies.push_back(Document::parse(request.body, nullptr, /*allow_exceptions=*/false));
        }
        return bodies;
    }

    std::vector<std::string> ReportedResults() {
        // Events go out in batches, so they are flushed and given a second to arrive. The result
        // covers the whole game: after a retry it holds both battles' endings.
        Analytics::FlushNow();
        Advance(1);
        std::vector<std::string> results;
        for (const Document& batch : Sent("POST", APIDefines::ANALYTICS_EVENTS_API)) {
            for (const Document& event : batch["events"]) {
                if (event.at("event_name") == "battle_end") results.push_back(event["properties"]["result"]);
            }
        }
        return results;
    }

    bool ArrivesIn(std::string_view scene) {
        return RunUntil([&] { return Scenes::ActiveName() == scene; }, 5);
    }

    UIDriver ui{*this};

private:
    std::vector<Server::LoggedRequest> requests;
};

// The status is completed for a lost or forfeited battle as well; the outcome shows in
// bossDefeated and in the analytics result. Core travels as a reward item and not as a field of
// its own.
Document EndBody(int kills, int seconds, bool bossDefeated, int core, int waves) {
    return {{"killCount", kills},
            {"survivalTime", seconds},
            {"status", "completed"},
            {"bossDefeated", bossDefeated},
            {"rewardItems", Document::array({{{"itemId", "1"}, {"amount", core}}})},
            {"waveTotal", waves}};
}

TEST(BattleEnd, DeathEndsItOnceWhateverComesAfter) {
    Ending game;
    // Keeps the first end on its way for 2 seconds, so that the win, the quit and the pause below
    // come while it is unanswered. None of them may send a second PATCH or ask for the session
    // with a GET.
    game.DelayNextReply("PATCH", "battles/sessions", 2);
    Ending::Kill(Ending::Hero());
    ASSERT_TRUE(game.RunUntil([] { return Ending::Battle().IsGameOver; }));

    Ending::Battle().BattleOver("win");
    Ending::Battle().TerminateBattle().Forget();
    game.App().SetPaused(true);
    game.App().SetPaused(false);
    EXPECT_EQ(Time::Scale(), 1);
    game.ui.Wait(kResult);

    EXPECT_THAT(game.Sent("PATCH"), ElementsAre(EndBody(7, 40, false, 12, 1)));
    EXPECT_THAT(game.Sent("GET"), IsEmpty());
    EXPECT_THAT(game.ReportedResults(), ElementsAre("lose"));
    EXPECT_THAT(UIDriver::Texts(), testing::IsSupersetOf({"00:40", "7", "x 12"}));
}

TEST(BattleEnd, TheTimeLimitWinsOnlyWithTheBossDead) {
    for (const bool bossKilled : {false, true}) {
        Ending game;
        const auto mode = Ending::Battle().GameModeController();
        if (bossKilled) mode->OnKillEnemy(mode->MapData()->Boss()->ID());
        // Without the boss's death the clock is put past the limit, at 400, and the reported time
        // is still cut to 300. With it the battle plays the last 2 seconds from 298.
        Ending::Battle().DebugSetTotalPlayTime(bossKilled ? 298 : 400);
        game.ui.Wait(kResult);
        game.Advance(3);

        EXPECT_THAT(game.Sent("PATCH"), ElementsAre(EndBody(7, 300, bossKilled, 12, 1)));
        EXPECT_THAT(game.ReportedResults(), ElementsAre(bossKilled ? "win" : "lose"));
    }
}

TEST(BattleEnd, QuittingForfeitsEverythingAndLeadsHome) {
    Ending game;
    game.ui.Key(EKey::Escape);
    game.ui.WaitAndTap("Quit battle");
    game.ui.Wait(kResult);
    // Quitting gives up kills, Core and waves but still reports the 40 seconds played.
    EXPECT_THAT(game.Sent("PATCH"), ElementsAre(EndBody(0, 40, false, 0, 0)));
    EXPECT_THAT(game.ReportedResults(), ElementsAre("quit"));

    game.ui.WaitAndTap("Home");
    game.ui.Wait("HomeScreen");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(BattleEnd, ARetryStartsAfreshAndAFailedOneChangesNothing) {
    Ending game;
    const std::string firstSession = BattleController::GameData().CurrentBattleSession->sessionId;
    Ending::Battle().BattleOver("lose");

    game.Script("POST", "battles/sessions", 500);
    game.ui.WaitAndTap("Retry");
    game.ui.WaitAndTap("OK");
    EXPECT_TRUE(Ending::Battle().IsGameOver);

    game.DelayNextReply("POST", "battles/sessions", 3);
    game.ui.WaitAndTap("Retry");
    // Half a second before the delayed session arrives, the clock must still read 40.
    game.Advance(2.5f);
    EXPECT_EQ(Ending::Battle().TotalPlayTime(), 40) << "the old battle stands still meanwhile";
    Ending::WaitForBattle(game);

    EXPECT_FALSE(Tovrin::Loading::IsVisible());
    EXPECT_NE(BattleController::GameData().CurrentBattleSession->sessionId, firstSession);
    Ending::Battle().BattleOver("lose");
    game.ui.Wait(kResult);
    EXPECT_THAT(game.Sent("PATCH"), ElementsAre(EndBody(7, 40, false, 12, 1), EndBody(0, 0, false, 0, 1)));
    EXPECT_THAT(game.ReportedResults(), ElementsAre("lose", "lose"));
}

TEST(BattleEnd, OneThatWasClosedElsewhereSaysSoAndLeadsHome) {
    // A closed session can be found out by ending the battle, by quitting or by coming back from a
    // pause. Quitting is still reported as quit, the other two as ended_elsewhere.
    const std::pair<void (*)(Ending&), const char*> cases[] = {
        {[](Ending&) { Ending::Battle().BattleOver("win"); }, "ended_elsewhere"},
        {[](Ending&) { Ending::Battle().TerminateBattle().Forget(); }, "quit"},
        {[](Ending& game) {
             game.App().SetPaused(true);
             game.App().SetPaused(false);
         },
         "ended_elsewhere"},
    };
    for (const auto& [findOut, reported] : cases) {
        Ending game;
        game.Backend().CloseBattles();
        findOut(game);
        game.ui.Wait("Battle Ended");
        EXPECT_FALSE(UIDriver::Find("OK") || UIDriver::Find(kResult));
        EXPECT_THAT(game.ReportedResults(), ElementsAre(reported));

        game.ui.Tap("Back to home");
        game.ui.Wait("HomeScreen");
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(BattleEnd, ComingBackToASessionThatMayBeOpenLeavesTheBattlePaused) {
    Ending game;
    // None of these proves the session closed: one says ACTIVE, one lacks its data, one isn't JSON
    // and one is a server error. In doubt the battle is kept and stays paused, with one GET per
    // return.
    const Server::ScriptedReply replies[] = {{200, R"({"statusCode": 200, "data": {"status": "ACTIVE"}})"},
                                             {200, R"({"statusCode": 200})"},
                                             {200, "<html>"},
                                             {500, ""}};
    for (const auto& reply : replies) {
        game.Backend().ScriptReply("GET", kSessionRoute, reply);
        game.App().SetPaused(true);
        game.App().SetPaused(false);
        game.Advance(0.5f);
        EXPECT_FALSE(Ending::Battle().IsGameOver || UIDriver::Find("OK")) << reply.body;
    }
    EXPECT_EQ(game.Sent("GET").size(), std::size(replies));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(BattleEnd, AFailedEndShowsOneErrorAndIsSentAgainOnceThatIsClosed) {
    // A status of 200 alone doesn't mean that the end was taken: one that carries statusCode 400,
    // no data, no body or no JSON fails like a 500 and is sent again. A 401 leads to the sign-in
    // screen instead.
    const std::pair<Server::ScriptedReply, const char*> cases[] = {
        {{500, R"({"message": "Broken"})"}, kResult},
        {{502, ""}, kResult},
        {{507, ""}, kResult},
        {{200, R"({"statusCode": 400, "message": "Refused"})"}, kResult},
        {{200, ""}, kResult},
        {{200, R"({"statusCode": 200})"}, kResult},
        {{200, "<html>"}, kResult},
        {{401, ""}, "AuthenticationScreen"},
    };
    for (const auto& [reply, screen] : cases) {
        SCOPED_TRACE(std::to_string(reply.status) + " " + reply.body);
        Ending game;
        game.Backend().ScriptReply("PATCH", kSessionRoute, reply);
        Ending::Battle().BattleOver("defeated");
        game.ui.Wait("OK");
        EXPECT_THAT(game.ReportedResults(), ElementsAre("lose"));
        EXPECT_EQ(Scenes::Find("MainUI/DialogRoot")->ChildCount(), 1);

        game.ui.Tap("OK");
        game.ui.Wait(screen);
        if (std::string_view(screen) == kResult) {
            EXPECT_THAT(game.Sent("PATCH"), ElementsAre(EndBody(7, 40, false, 12, 1), EndBody(7, 40, false, 12, 1)));
            EXPECT_THAT(UIDriver::Texts(), Contains("x 12"));
        }
        EXPECT_EQ(Log::ExceptionCount(), 0);
    }
}

TEST(BattleEnd, AnEndTakenWithItsAnswerLostShowsItsResultAfterTheDialog) {
    Ending game;
    bool isLost = false;
    game.Backend().SetTamperer([&](const Server::LoggedRequest& request, const auto& serve) {
        // The backend serves the request before its answer is dropped, so the end has been taken
        // there. The exchange runs just for a PATCH and returns the old flag: false for the first,
        // whose answer becomes status 0, and true from the second on, which passes.
        const Server::ScriptedReply served = serve();
        return request.method == "PATCH" && !std::exchange(isLost, true) ? Server::ScriptedReply{0, ""} : served;
    });
    Ending::Battle().BattleOver("defeated");
    game.ui.WaitAndTap("OK");
    game.ui.Wait(kResult);
    EXPECT_FALSE(UIDriver::Find("Battle Ended"));
    EXPECT_THAT(UIDriver::Texts(), Contains("x 12"));
}

TEST(BattleEnd, ASecondFailureLeadsHomeAndTheEndFollowsOnceTheBackendIsBack) {
    Ending game;
    // One failure is for the first try and one for the resend behind OK. The third PATCH, from the
    // home screen, is served, and the balance then holds the 12 Core.
    for (int failures = 0; failures < 2; ++failures) {
        game.Backend().ScriptReply("PATCH", kSessionRoute, {500, R"({"message": "Broken"})"});
    }
    Ending::Battle().BattleOver("defeated");
    game.ui.WaitAndTap("OK");
    game.ui.WaitAndTap("OK");
    game.ui.Wait("HomeScreen");
    game.Advance(3);
    EXPECT_THAT(game.Sent("PATCH"), SizeIs(3)) << "sent after the home screen's first request";
    EXPECT_EQ(BattleController::GameData().CoreBalance(), 12);

    game.App().DeliverQuit();
    // After a restart the next successful request would send an end that was still kept; the count
    // stays 3, as a taken end is no longer pending.
    game.Restart();
    game.Await(Ending::Api().InitializeAsync());
    game.Await(Ending::Api().GetAsync<AuthMeResponse>(APIDefines::AUTH_ME_API));
    game.Advance(3);
    EXPECT_THAT(game.Sent("PATCH"), SizeIs(3)) << "never twice once taken";
}

/// As when another request of the world map succeeds while the deploy sends the kept end first.
TEST(BattleEnd, AKeptEndThatADeploySendsIsNotSentBesideIt) {
    Ending game;
    bool isFailing = true;
    game.Backend().SetTamperer([&](const Server::LoggedRequest& request, const auto& serve) {
        return request.method == "PATCH" && isFailing ? Server::ScriptedReply{500, R"({"message": "Broken"})"}
                                                      : serve();
    });
    Ending::Battle().BattleOver("defeated");
    game.ui.WaitAndTap("OK");
    game.ui.WaitAndTap("OK");
    game.ui.Wait("HomeScreen");
    game.Advance(10);  // Past the tries in the background.
    ASSERT_TRUE(BattleEndOutbox::Pending());
    const std::size_t failed = game.Sent("PATCH").size();

    isFailing = false;
    // Two triggers meet: the send before a new battle is under way when a successful request
    // raises the event that can also start one. Together they may add a single PATCH.
    BattleEndOutbox::SendBeforeNewBattle().Forget();
    Tovrin::APIService::Succeeded().Raise();
    game.Advance(3);
    EXPECT_THAT(game.Sent("PATCH"), SizeIs(failed + 1));
    EXPECT_FALSE(BattleEndOutbox::Pending());
}

TEST(BattleSetup, WhatCannotBeBuiltIsLoggedAndLeadsHome) {
    // Each case breaks one selected code or ID and leaves the rest intact. The log tells a missing
    // template from a missing entry: code M99 still names stage 1, while ID 99 names stage 99.
    const std::pair<void (*)(Data::GameDataService&), const char*> cases[] = {
        {[](Data::GameDataService& data) { data.SelectedHeroCode = "H99"; }, "The template of hero"},
        {[](Data::GameDataService& data) { data.SelectedMapCode = "M99"; }, "The template of stage 1"},
        {[](Data::GameDataService& data) { data.SelectedMapId = 99; }, "The stage 99"},
        {[](Data::GameDataService& data) { data.SelectedWeaponCode = "W99"; }, "The template of weapon"},
        {[](Data::GameDataService& data) { data.SelectedWeaponId = 99; }, "Can't get weapon data!!!"},
    };
    for (const auto& [spoil, logged] : cases) {
        BattleHarness game({.enter = false});
        spoil(BattleController::GameData());
        Scenes::Load(kBattleScene);
        UIDriver(game).Wait("HomeScreen");
        EXPECT_TRUE(game.Logged(logged)) << logged;
    }
}

TEST(BattleSetup, ContentThatWasReloadedSinceTheDeployStillHasItsWaves) {
    BattleHarness game({.enter = false});
    // The tables are loaded again between choosing the stage and entering it; enemies must still
    // appear.
    game.Await(BattleController::ConfigManager().LoadDatas(/*forceReload=*/true));
    game.Enter();
    game.Advance(3);
    EXPECT_GT(BattleHarness::Enemies().CurrentEnemiesCount(), 0);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(BattleSetup, AKeyThatIsHeldThroughItWalksTheHero) {
    BattleHarness game({.quiet = true, .enter = false});
    // The key goes down before the battle exists and isn't released, so no new press reaches the
    // hero; the held state has to be enough.
    UIDriver(game).Send(KeyInput{.key = EKey::D});
    game.Enter();
    game.Advance(0.5f);
    EXPECT_GT(BattleHarness::Hero().Position().x, 2);
}

TEST(Battle, TheSameSeedPlaysTheSameBattle) {
    // The harness lives inside the lambda, so a run gets a battle of its own. More than 10 kills
    // keep two idle battles from passing as equal, and seed 8 shows that the hash does change with
    // the seed.
    const auto play = [](std::uint64_t seed) {
        BattleHarness game({.stage = 3, .engine = {.seed = seed}});
        Autoplayer(game).Play(60);
        EXPECT_GT(BattleHarness::Battle().KillCount(), 10);
        EXPECT_THAT(game.Errors(), IsEmpty());
        return BattleHarness::StateHash();
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
