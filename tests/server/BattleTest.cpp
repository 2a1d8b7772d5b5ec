/*
 * Opens battles over HTTP, ends them with reports and checks what they pay, unlock and put on the
 * leaderboard. Start yields the battle's route, and a PATCH with a Report to that route ends it.
 * The first four arguments of Report are the kills, the Core earned, the seconds survived and
 * whether the boss fell.
 */
#include "ServerTest.h"

namespace Server {
namespace {

using Battles = ServerTest;

// Seconds to survive on map 1: 299 with the boss beaten is still a loss, 300 is a win.
constexpr int kFirstLimit = 300;

// The order counts from 0 while map ids start at 1, so map 1 is at 0. Only opened maps are listed,
// and at throws for one that is not.
Json ProgressOn(const Client& client, std::size_t order) {
    return client.Get("maps/progress")["maps"].at(order).at("progress");
}

Json Win(const Client& client) {
    return client.Send("PATCH", client.Start(1), Report(100, 0, kFirstLimit, true)).Data();
}

TEST_F(Battles, ANewPlayerHasOnlyTheFirstMission) {
    const Client guest = Guest();
    const Json progress = guest.Get("maps/progress");
    EXPECT_EQ(progress["currentMapOrder"], 0);
    EXPECT_EQ(progress["maps"].size(), 1U);
    EXPECT_EQ(ProgressOn(guest, 0)["mapId"], 1);
    EXPECT_EQ(ProgressOn(guest, 0)["hasPlayedBefore"], false);

    EXPECT_EQ(guest.TryStart(1, false, 0).Data()["status"], "active");
    EXPECT_EQ(guest.TryStart(2).Refusal(), "409 MAP_LOCKED");
    EXPECT_EQ(guest.TryStart(1, true).Refusal(), "409 ENDLESS_LOCKED");
    EXPECT_EQ(guest.TryStart(99).Refusal(), "404 NOT_FOUND");
    EXPECT_EQ(guest.TryStart(1, false, 99).status, 400);
}

TEST_F(Battles, EndingPaysAndNamesTheBestRun) {
    const Client guest = Guest();
    guest.Send("PATCH", guest.Start(1), Report(50, 12, 200)).Data();
    const std::string battle = guest.Start(1);
    const Json ended = guest.Send("PATCH", battle, Report(20, 5, 250)).Data();

    EXPECT_EQ(ended["killCount"], 20);
    EXPECT_TRUE(ended["rewardItems"].is_string());
    // The best run is kept whole and chosen by kills: 50 in 200 seconds stays, though the second
    // run lasted 250.
    EXPECT_EQ(ended["bestRecord"]["killCount"], 50);
    EXPECT_EQ(ended["bestRecord"]["survivalTime"], 200);
    EXPECT_EQ(guest.Get(battle)["status"], "completed");

    Restart();
    // Both runs pay, best or not: 12 + 5 = 17.
    EXPECT_EQ(Guest().Core(), 17);
    EXPECT_EQ(ProgressOn(Guest(), 0)["killCount"], 50);
}

TEST_F(Battles, ParallelEndsSucceedOnce) {
    const Client guest = Guest();
    const std::string battle = guest.Start(1);
    // However the 32 requests fall, one ends the battle and is paid, and 31 find it closed.
    EXPECT_EQ(Race([&] { return guest.Send("PATCH", battle, Report(9, 30)); }),
              (std::map<int, int>{{200, 1}, {409, 31}}));
    EXPECT_EQ(guest.Core(), 30);
}

TEST_F(Battles, OpeningOneClosesOnlyThatPlayersOther) {
    const Client guest = Guest();
    const Client other = Guest('b');
    const std::string others = other.Start(1);
    const std::string first = guest.Start(1);
    const std::string second = guest.Start(1);

    EXPECT_NE(guest.Get(first)["status"], "active");
    EXPECT_EQ(guest.Send("PATCH", first, Report(1, 99)).Refusal(), "409 INVALID_STATUS_TRANSITION");
    // Another player's battle is answered with 404, as if there were none, while one's own closed
    // battle gives 409.
    EXPECT_EQ(guest.Send("GET", others).status, 404);
    EXPECT_EQ(guest.Send("PATCH", others, Report(1, 99)).status, 404);
    EXPECT_EQ(other.Get(others)["status"], "active");
    EXPECT_EQ(guest.Core(), 0);

    server->CloseBattles();
    EXPECT_EQ(guest.Send("PATCH", second, Report(1)).status, 409);
}

TEST_F(Battles, AWinNeedsTheBossTheFullTimeAndNoQuit) {
    const Client guest = Guest();
    // In turn: no boss, one second short, and a run with both but with 0 kills and 0 as the last
    // argument.
    for (const Json& loss : {Report(100, 0, kFirstLimit, false), Report(100, 0, kFirstLimit - 1, true),
                             Report(0, 0, kFirstLimit + 1, true, 0)}) {
        EXPECT_EQ(guest.Send("PATCH", guest.Start(1), loss).Data()["newMapUnlocked"], false) << loss;
    }
    // A lost run still records the boss it beat.
    EXPECT_EQ(ProgressOn(guest, 0)["bossDefeated"], true);
    EXPECT_EQ(ProgressOn(guest, 0)["unlockEndlessMode"], false);

    EXPECT_EQ(Win(guest)["newMapUnlocked"], true);
    EXPECT_EQ(guest.Get("maps/progress")["currentMapOrder"], 1);
    EXPECT_EQ(ProgressOn(guest, 1)["mapId"], 2);

    guest.Send("PATCH", guest.Start(1, true), Report(500, 0, 900, true)).Data();
    EXPECT_EQ(ProgressOn(guest, 0)["difficultyLevel"], 2) << "an endless run is no win";
}

TEST_F(Battles, DifficultyAndStagesStopAtTheirTop) {
    const Client guest = Guest();
    const Json stages = guest.Get("maps")["items"];
    Win(guest);
    // The first win already brought level 2, so maxLevel more would pass the top if nothing held
    // the level there.
    for (int win = 0; win < stages[0]["maxLevel"]; ++win) EXPECT_EQ(Win(guest)["newMapUnlocked"], false);
    EXPECT_EQ(ProgressOn(guest, 0)["difficultyLevel"], stages[0]["maxLevel"]);

    server->GrantAll();
    const Json lastWin = Report(1, 0, stages.back()["normalSurvivalTime"], true);
    EXPECT_EQ(guest.Send("PATCH", guest.Start(stages.back()["id"]), lastWin).Data()["newMapUnlocked"], false);
}

TEST_F(Battles, ABadReportLeavesTheBattleOpenAndUnpaid) {
    const Client guest = Guest();
    const std::string battle = guest.Start(1);
    const std::pair<const char*, Json> faults[] = {
        {"/killCount", -1},        {"/killCount", "7"},           {"/survivalTime", 1.5},
        {"/waveTotal", 1LL << 40}, {"/bossDefeated", 1},          {"/status", "active"},
        {"/rewardItems", "none"},  {"/rewardItems/0/amount", -5}, {"/rewardItems/0/itemId", "2"}};
    for (const auto& [place, value] : faults) {
        Json report = Report(3, 10);
        report[Json::json_pointer(place)] = value;
        // The same battle takes all these reports, and the good one at the end shows that it
        // stayed open.
        EXPECT_EQ(guest.Send("PATCH", battle, report).Refusal(), "400 BAD_REQUEST") << report;
    }
    EXPECT_EQ(guest.Core(), 0);

    server->GrantCore(1);
    guest.Send("PATCH", battle, Report(3, INT32_MAX)).Data();
    // 1 + INT32_MAX would overflow, so the balance stops at INT32_MAX.
    EXPECT_EQ(guest.Core(), INT32_MAX);
}

TEST_F(Battles, TheLeaderboardRanksTheRealPlayers) {
    const Client last = Guest('z');
    EXPECT_TRUE(last.Get("maps/1/leaderboard")["items"].empty());
    EXPECT_EQ(last.Get("maps/1/leaderboard")["currentRank"], 0);

    for (char device = 'a'; device <= 'k'; ++device) {
        const Client guest = Guest(device);
        // Eleven players, from 10 kills for 'a' to 20 for 'k', one more than the board shows.
        guest.Send("PATCH", guest.Start(1), Report(10 + device - 'a')).Data();
    }
    // Makes this the later of the two runs with 10 kills, on which the rank of 12 rests.
    Advance(std::chrono::seconds(1));
    last.Send("PATCH", last.Start(1), Report(10)).Data();

    const Json board = last.Get("maps/1/leaderboard");
    EXPECT_EQ(board["items"].size(), 10U);
    EXPECT_EQ(board["items"][0]["killCount"], 20);
    EXPECT_EQ(board["items"][0]["userId"], Guest('k').Get("auth/me")["userId"]);
    EXPECT_EQ(board["currentRank"], 12) << "of two equal scores the later ranks lower";
    EXPECT_EQ(board["currentRankData"]["killCount"], 10);
    EXPECT_TRUE(last.Get("maps/2/leaderboard")["items"].empty());
}

}  // namespace
}  // namespace Server
