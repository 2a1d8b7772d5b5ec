/*
 * Runs analytics inside a whole client against a scripted backend, to test when uploads leave,
 * what is kept on disk and what survives a restart. Time moves only as the tests advance it, and
 * UploadsWithin returns the statuses of the uploads made meanwhile while gathering the accepted
 * events. Pending shows the queue in memory and Stored the one in the file, so tests can tell
 * whether the two were brought into step. A test that provokes logged errors has to clear the log
 * before it ends, or the teardown fails it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "CoreTestSupport.h"
#include "analytics/driver/Analytics.h"
#include "analytics/driver/AnalyticsStorage.h"
#include "analytics/driver/DeviceReport.h"
#include "engine/platform/Files.h"
#include "framework/services/ServiceLocator.h"
#include "support/game/ClientHarness.h"

namespace {

using Lumbrix::Analytics::AnalyticsJson;
using Lumbrix::Analytics::EventList;
using Lumbrix::Analytics::Testing::Outline;
using Lumbrix::Analytics::Testing::Queued;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

std::vector<std::string> Names(const EventList& events) {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.EventName);
    return names;
}

class AnalyticsDriverTest : public testing::Test {
protected:
    static void TrackMany(int count) {
        for (int i = 0; i < count; ++i) Analytics::Track("tick");
    }

    static EventList Pending() { return Queued(*Analytics::Core()); }
    static EventList Stored() { return AnalyticsJson::ReadQueueFile(AnalyticsStorage::Read().value_or("")).Events; }

    /// Runs on, and gives the status of each upload since the last call. What the server took goes to `arrived`.
    std::vector<int> UploadsWithin(float seconds) {
        game.Advance(seconds);
        std::vector<int> statuses;
        for (const auto& request : game.Backend().TakeRequests()) {
            if (request.path != "analytics/events") continue;
            // Any 2xx counts as 200, so tests need not know which success code the backend uses.
            statuses.push_back(request.status / 100 == 2 ? 200 : request.status);
            if (statuses.back() != 200) continue;
            // An upload body is the queue file without its version: swapping the opening brace for
            // one with "v":1 lets the file reader parse it.
            for (auto& event : AnalyticsJson::ReadQueueFile(R"({"v":1,)" + request.body.substr(1)).Events) {
                arrived.push_back(std::move(event));
            }
        }
        return statuses;
    }

    void FailUploads(int status, int times = 1) {
        while (times-- > 0) game.Script("POST", "analytics/events", status);
    }

    // An orderly end, which lets the client close its session and save. A bare Restart stands for
    // a crash.
    void QuitAndStartAgain() {
        game.App().DeliverQuit();
        game.Restart();
    }

    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    ClientHarness game;
    EventList arrived;
};

TEST_F(AnalyticsDriverTest, UploadsEveryThirtySecondsOrAtTwentyEventsOnceThereIsAToken) {
    EXPECT_THAT(UploadsWithin(35), IsEmpty());
    EXPECT_FALSE(Tovrin::ServiceLocator::HasService<Tovrin::APIService>());

    game.SignInAsGuest();
    // With game time stopped, uploads must still go out, so their timer cannot depend on the time
    // scale.
    Engine::Time::SetScale(0);
    // After the first 35 s this ends at 58 s and the next wait at 63 s, either side of the second
    // half-minute mark.
    EXPECT_THAT(UploadsWithin(23), IsEmpty());
    EXPECT_THAT(UploadsWithin(5), ElementsAre(200));
    ASSERT_THAT(Names(arrived), ElementsAre("session_start"));
    EXPECT_EQ(arrived[0].Platform, "linux");

    // Nineteen events wait for the timer; the twentieth sends them within about a second.
    TrackMany(19);
    EXPECT_THAT(UploadsWithin(2), IsEmpty());
    TrackMany(1);
    EXPECT_THAT(UploadsWithin(1.2f), ElementsAre(200));
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(AnalyticsDriverTest, TheBackOffHoldsTheLoopButNotAFlushAndOnlyOneUploadIsInFlight) {
    game.SignInAsGuest();
    TrackMany(20);
    FailUploads(500, 2);
    // The first retry waits 5 s give or take a fifth, so it falls outside this window and inside
    // the next one.
    EXPECT_THAT(UploadsWithin(4.9f), ElementsAre(500));
    EXPECT_THAT(UploadsWithin(3.5f), ElementsAre(500));

    game.DelayNextReply("POST", "analytics/events", 15);
    // The second failure has set a longer delay, which a flush ignores. The reply takes 15 s, so
    // the second flush finds an upload in flight and sends nothing.
    Analytics::FlushNow();
    Analytics::FlushNow();
    EXPECT_THAT(UploadsWithin(0), ElementsAre(200));
    // Long enough for the reply to land; the events leave the queue without being sent twice.
    EXPECT_THAT(UploadsWithin(16), IsEmpty());
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(AnalyticsDriverTest, ARefusedTokenStopsUploadsUntilTheGameRenewsIt) {
    game.SignInAsGuest();
    // A day later the server answers the old token with 401.
    game.SkipCalendar(24 * 3600);
    TrackMany(20);
    // Only one attempt in 40 s: after a 401 the loop stops instead of backing off, and the flush
    // below is held too.
    EXPECT_THAT(UploadsWithin(40), ElementsAre(401));
    Analytics::FlushNow();
    EXPECT_THAT(UploadsWithin(1), IsEmpty());

    game.Await(game.Api().GetAccessTokenAsync());
    EXPECT_THAT(UploadsWithin(1.2f), ElementsAre(200));
    // The 20 ticks and the session start: the refusal lost nothing.
    EXPECT_EQ(arrived.size(), 21u);
}

TEST_F(AnalyticsDriverTest, EveryEventArrivesThroughOutagesStallsAndARestart) {
    game.SignInAsGuest();
    TrackMany(250);
    FailUploads(503, 2);
    game.DelayNextReply("POST", "analytics/events", 60);
    EXPECT_THAT(UploadsWithin(29.5f), ElementsAre(503, 503));

    FailUploads(0);
    game.DelayNextReply("POST", "analytics/events", 60);
    Analytics::FlushNow();  // Still in flight when the player quits.
    QuitAndStartAgain();
    std::set<std::string> expected;
    // Gathered by identifier, so an event stored twice would make the count fall short.
    for (const auto& event : Pending()) expected.insert(event.EventId);
    ASSERT_EQ(expected.size(), 253u) << "two starts, one end and the ticks";

    game.Await(game.Api().InitializeAsync());
    FailUploads(500);
    // The 0 is the flush cut off by quitting, and the 500 the first try after the restart. The 253
    // events then leave in batches of at most 100: 100, 100 and 53.
    EXPECT_THAT(UploadsWithin(15), ElementsAre(0, 500, 200, 200, 200));
    EXPECT_EQ(arrived.size(), expected.size());
    // With equal counts and no identifier left over, each event arrived exactly once.
    for (const auto& event : arrived) expected.erase(event.EventId);
    EXPECT_THAT(expected, IsEmpty());
}

TEST_F(AnalyticsDriverTest, GoingToTheBackgroundWritesFlushesAndWritesAgain) {
    game.SignInAsGuest();
    game.App().SetFocused(false);
    game.App().SetPaused(true);
    // The queue is on disk before the upload is answered, so being killed in the background loses
    // nothing. Once the upload is accepted, the file is written again without the sent events.
    EXPECT_THAT(Names(Stored()), ElementsAre("session_start"));
    EXPECT_THAT(UploadsWithin(0.1f), ElementsAre(200));
    EXPECT_THAT(Stored(), IsEmpty());

    TrackMany(20);
    // Twenty events would trigger an upload in the foreground, but the loop rests while paused.
    EXPECT_THAT(UploadsWithin(2), IsEmpty());

    game.SkipCalendar(30 * 60);
    game.App().SetPaused(false);
    game.App().SetFocused(true);
    const EventList stored = Stored();
    // Twenty ticks at 0 to 19, then the end of the old session at 20 and the start of the new one
    // at 21.
    ASSERT_EQ(stored.size(), 22u);
    EXPECT_EQ(stored[20].EventName, "session_end");
    EXPECT_THAT(Outline(stored).back(), EndsWith(R"({"auth":"guest"})"));
}

TEST_F(AnalyticsDriverTest, ACrashInBattleIsReportedAtTheNextStart) {
    Analytics::TrackBattleStart(3, "Mission", 2);
    Analytics::UpdateBattle(3, "Mission", 55, 4, 120);
    game.Advance(62);
    // This later update is not in the report, which gives 55 s, 4 waves and 120 kills: a crash
    // loses what had not yet reached the file.
    Analytics::UpdateBattle(3, "Mission", 62, 5, 130);
    game.Restart();

    ASSERT_THAT(Names(Pending()),
                ElementsAre("session_start", "battle_start", "battle_end", "session_end", "session_start"));
    EXPECT_THAT(Outline(Pending())[1], EndsWith(R"({"difficulty":2,"mode":"Mission","stage_id":3})"));
    EXPECT_THAT(
        Outline(Pending())[2],
        EndsWith(R"({"duration_s":55,"kills":120,"mode":"Mission","result":"abandoned","stage_id":3,"waves":4})"));

    Analytics::TrackBattleStart(3, "Mission", 2);
    Analytics::CloseBattle();
    game.Restart();
    // The one counted is from the first crash, still queued because nobody has signed in to upload
    // it.
    EXPECT_EQ(std::ranges::count(Names(Pending()), "battle_end"), 1) << "a closed battle is not abandoned";
}

TEST_F(AnalyticsDriverTest, NothingIsSentOrStoredWhileOptedOutAndTheChoiceSurvivesASignOut) {
    game.SignInAsGuest();
    Analytics::TrackBattleStart(1, "Mission", 1);
    ASSERT_TRUE(AnalyticsStorage::Read());

    Analytics::SetEnabled(false);
    EXPECT_FALSE(AnalyticsStorage::Read());
    game.Accounts().SignOutSilently();
    // Puts a file back while opted out; the next start has to delete it.
    AnalyticsStorage::Write("left behind");
    game.Restart();
    EXPECT_FALSE(Analytics::Enabled());
    EXPECT_FALSE(AnalyticsStorage::Read());

    game.SignInAsGuest();
    TrackMany(30);
    Analytics::TrackBattleStart(1, "Mission", 1);
    Analytics::FlushNow();
    // Pausing normally saves and flushes, so this tries both ways in which data could slip out.
    game.App().SetPaused(true);
    game.App().SetPaused(false);
    EXPECT_THAT(UploadsWithin(65), IsEmpty());
    QuitAndStartAgain();
    EXPECT_FALSE(AnalyticsStorage::Read());

    Analytics::SetEnabled(true);
    Analytics::TrackError("api_error", "dialog", "", 0);
    // Recording starts again with this event alone; the 30 ticks and the battle from before do not
    // come back.
    EXPECT_THAT(Outline(Pending()), ElementsAre(EndsWith(R"({"code":"api_error","context":"dialog"})")));
}

TEST_F(AnalyticsDriverTest, ASignOutDropsThePreviousPlayersEvents) {
    game.SignInAsGuest();
    Analytics::TrackBattleStart(1, "Mission", 1);

    game.Accounts().SignOutSilently();
    EXPECT_FALSE(AnalyticsStorage::Read());
    EXPECT_THAT(Outline(Pending()), ElementsAre(EndsWith(R"({"auth":"none"})")));
}

TEST_F(AnalyticsDriverTest, AFileThatCannotBeReadIsSetAsideLoggedAndReplacedByAWorkingOne) {
    const std::string path = AnalyticsStorage::Path();
    // The suffix counts up because the files set aside earlier stay in the folder. The second case
    // passes its length, since the string would otherwise end at its leading NUL.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(), ".damaged"},
        {std::string("\0\xFF{", 3), ".damaged-2"},
        {R"({"v":1,"events":[{"event_id":"a")", ".damaged-3"},
        {R"({"v":2,"events":[]})", ".damaged-4"},
        {std::string(20 << 20, '['), ".damaged-5"},
    };
    for (const auto& [bytes, suffix] : cases) {
        std::ofstream(path, std::ios::binary) << bytes;
        game.Restart();
        EXPECT_THAT(Names(Pending()), ElementsAre("session_start"));
        // Checked before anything is tracked: the bad file has been moved away and no new one has
        // taken its place yet.
        EXPECT_FALSE(AnalyticsStorage::Read()) << "nothing was written over " << suffix;
        EXPECT_TRUE(game.Logged(path + " cannot be read, and was moved to " + path + suffix));
        Analytics::Track("tick");
        QuitAndStartAgain();
        EXPECT_THAT(Names(Pending()), ElementsAre("session_start", "tick", "session_end", "session_start"));
    }
    // Checked after all the cases, so a later file that overwrote an earlier one would show.
    for (const auto& [bytes, suffix] : cases) {
        EXPECT_EQ(std::filesystem::file_size(path + suffix), bytes.size()) << suffix;
        EXPECT_EQ(Engine::Files::Read(path + suffix).value_or("").substr(0, 100), bytes.substr(0, 100)) << suffix;
    }
    EXPECT_EQ(game.Errors().size(), std::size(cases));
    // The errors were expected and have been counted; left in the log, they would fail the
    // teardown.
    game.log.clear();
}

TEST_F(AnalyticsDriverTest, ABadFolderNeverStopsTheGame) {
    // Unlike permissions, a missing folder stops the superuser too.
    std::filesystem::remove_all(game.DataFolder());
    Analytics::TrackBattleStart(1, "Mission", 1);
    Analytics::CloseBattle();
    // Losing focus and quitting both try to save, and the teardown also requires that the failed
    // writes log no error.
    game.App().SetFocused(false);
    game.App().DeliverQuit();
    EXPECT_FALSE(AnalyticsStorage::Read());
    EXPECT_THAT(Names(Pending()), ElementsAre("session_start", "battle_start", "session_end"));
}

TEST(Analytics, DoesNothingBeforeItHasStarted) {
    EngineHarness engine;
    // Only the engine runs here, not the client, so there is no core behind these calls.
    Analytics::TrackBattleStart(1, "Mission", 1);
    Analytics::CloseBattle();
    Analytics::FlushNow();
    Analytics::OnPlayerChanged();
    EXPECT_EQ(Analytics::Core(), nullptr);
    EXPECT_FALSE(AnalyticsStorage::Read());
}

TEST(DeviceReport, KeepsOnlyTheCoarseFacts) {
    const std::pair<std::string, std::optional<std::string>> systems[] = {
        {"Android OS 14 / API-34 (UP1A)", "Android 14"},  {"android os  13", "Android 13"},
        {"Windows 11  (10.0.22631) 64bit", "Windows 11"}, {"(odd) name/1", "(odd) name/1"},
        {std::string(80, 'x'), std::string(64, 'x')},     {"", std::nullopt},
    };
    // Cut down to the system's name and major version, without build or API level. Text that does
    // not fit the pattern is kept, up to 64 characters.
    for (const auto& [description, coarse] : systems) EXPECT_EQ(DeviceReport::CoarseOs(description), coarse);
    EXPECT_EQ(DeviceReport::PlatformName("Haiku"), "editor");
}

}  // namespace
