/*
 * Tests the analytics core without a game or a server: sessions, opting out, player changes, the
 * bounded queue, expiry and retry delays. Times are passed in by hand, so limits can be hit to the
 * millisecond. Events go in through calls such as Track and StartSession, and are checked as short
 * outlines of the queue or as batches that are then given an outcome.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace Lumbrix::Analytics::Testing {
namespace {

using namespace std::chrono_literals;

class AnalyticsCoreTest : public testing::Test {
protected:
    void TrackMany(int count) {
        for (int i = 0; i < count; ++i) core.Track("tick", {{"n", i}}, now);
    }

    const UtcTime now = At("10:00:00");
    // Declared before the core, whose log callback writes here: members are destroyed in reverse
    // order, so the log outlives the core.
    Texts log;
    AnalyticsCore core{{}, {}, nullptr, [this](std::string_view line) { log.emplace_back(line); }};
};

TEST_F(AnalyticsCoreTest, TrackOpensASessionSilentlyAndRefusesBadNames) {
    core.Track("x", {}, now);
    core.Track("login", {{"method", "guest"}}, now);

    EXPECT_EQ(log, Texts{"[Analytics] ignoring event with an invalid name: 'x'"});
    ASSERT_EQ(Outline(Queued(core)), Texts{R"(login 10:00:00 {"method":"guest"})"});
    EXPECT_EQ(Queued(core)[0].SessionId.value_or("").size(), 36u);
}

TEST_F(AnalyticsCoreTest, HalfAnHourAwayEndsTheSessionWhenItWasLeft) {
    core.StartSession(At("09:00:00"), std::nullopt);
    core.OnBackground(At("09:10:00"));
    // Away for 29:59, one second short of the limit, so the session goes on.
    EXPECT_FALSE(core.OnForeground(At("09:39:59"), "guest"));

    core.OnBackground(At("10:00:00"));
    // A second background call must not move the time of leaving. From 10:00 to 10:30 is the full
    // half hour; counted from 10:10 it would be only 20 minutes, and the session would go on.
    core.OnBackground(At("10:10:00"));
    EXPECT_TRUE(core.OnForeground(At("10:30:00"), "guest"));

    const EventList events = Queued(core);
    ASSERT_EQ(Outline(events),
              (Texts{R"(session_start 09:00:00 {"auth":"none"})", R"(session_end 10:00:00 {"duration_s":3600})",
                     R"(session_start 10:30:00 {"auth":"guest"})"}));
    EXPECT_EQ(events[1].SessionId, events[0].SessionId);
    EXPECT_NE(events[2].SessionId, events[0].SessionId);
}

TEST_F(AnalyticsCoreTest, OptingOutForgetsEverythingAndRecordsNothing) {
    core.StartSession(now, "guest");
    core.OpenBattle({}, now);
    const auto session = Queued(core)[0].SessionId;

    core.SetOptedOut(true);
    core.Track("login", {}, now);
    core.OpenBattle({}, now);
    EXPECT_EQ(core.SaveToJson(), R"({"v":1,"events":[]})");

    core.SetOptedOut(false);
    // The battle was forgotten on opting out, and an update alone must not open one again.
    core.UpdateOpenBattle({}, now);
    EXPECT_FALSE(core.HasOpenBattle());
    core.Track("shop_open", {}, now);
    ASSERT_EQ(Outline(Queued(core)), Texts{"shop_open 10:00:00 {}"});
    EXPECT_EQ(Queued(core)[0].SessionId, session);
}

TEST_F(AnalyticsCoreTest, APlayerChangeLeavesNothingOfThePreviousPlayer) {
    core.StartSession(now, "guest");
    core.OpenBattle({}, now);
    // Five failures in a row would make the sixth delay about 160 s. A new player starts over at 5
    // s, and with jitter that stays below 6 s.
    for (int i = 0; i < 5; ++i) core.OnOutcome(AnalyticsOutcome::Retry, {});
    const EventList inFlight = core.NextBatch(now);

    core.OnPlayerChanged(now, "account");
    EXPECT_LT(core.OnOutcome(AnalyticsOutcome::Retry, inFlight), 6s);
    // A late answer for the previous player's batch must not remove the new player's events.
    core.OnOutcome(AnalyticsOutcome::Accepted, inFlight);

    EXPECT_FALSE(core.HasOpenBattle());
    ASSERT_EQ(Outline(Queued(core)), Texts{R"(session_start 10:00:00 {"auth":"account"})"});
    EXPECT_NE(Queued(core)[0].SessionId, inFlight[0].SessionId);
}

TEST_F(AnalyticsCoreTest, BatchesLeaveTheQueueByIdentifierEvenAfterItOverflowed) {
    TrackMany(1000);
    const EventList batch = core.NextBatch(now);
    ASSERT_EQ(batch.size(), 100u);

    // The batch holds n = 0 to 99. One more event pushes out n = 0, so accepting the batch finds
    // 99 of its events still queued and leaves 1000 - 99 = 901, starting at n = 100. Removing by
    // position would also take n = 100.
    TrackMany(1);
    EXPECT_EQ(log, Texts{"[Analytics] queue full (1000); dropped the oldest event"});

    core.OnOutcome(AnalyticsOutcome::Accepted, batch);
    core.OnOutcome(AnalyticsOutcome::Accepted, batch);
    EXPECT_EQ(Queued(core).size(), 901u);
    EXPECT_EQ(Queued(core)[0].Properties.at("n"), 100);
}

TEST_F(AnalyticsCoreTest, EventsExpireAfterSevenDays) {
    core.Track("older", {}, now - 1ms);
    core.Track("kept", {}, now);

    // A clock set far back expires nothing.
    EXPECT_EQ(core.NextBatch(UtcTime::min()).size(), 2u);
    // Exactly seven days old is still kept; one millisecond more is too old.
    EXPECT_EQ(Outline(core.NextBatch(now + std::chrono::days{7})), Texts{"kept 10:00:00 {}"});
    EXPECT_EQ(log, Texts{"[Analytics] dropped 1 event(s) older than 7 days"});
}

TEST_F(AnalyticsCoreTest, TheStatusDecidesWhatBecomesOfABatch) {
    const struct {
        std::vector<int> statuses;
        bool kept;
        bool delayed;
    } cases[] = {
        {{200, 299, 400, 403, 404, 408, 499}, false, false},
        {{401}, true, false},
        {{0, -1, 199, 302, 429, 500, 503}, true, true},
    };
    for (const auto& [statuses, kept, delayed] : cases) {
        for (const int status : statuses) {
            TrackMany(1);
            // A 401 keeps the batch but asks for no delay, unlike failures worth a retry, which do
            // both.
            const TimeSpan delay = core.OnOutcome(AnalyticsPolicy::Classify(status), core.NextBatch(now));
            EXPECT_EQ(core.HasPending(), kept) << status;
            EXPECT_EQ(delay > 0s, delayed) << status;
        }
    }
}

TEST(AnalyticsBackoff, DoublesUpToTenMinutesWithJitter) {
    const auto random = std::make_shared<FixedRandom>(0.5, 0);
    AnalyticsBackoff backoff({}, random);
    // A fraction of 0.5 is the middle of the jitter and leaves delays exact. The eighth would be
    // 640 s and is capped at 600 s.
    for (const auto expected : {5s, 10s, 20s, 40s, 80s, 160s, 320s, 600s}) EXPECT_EQ(backoff.Fail(), expected);

    // That makes 48 failures, but the counter stops at 30.
    for (int i = 0; i < 40; ++i) backoff.Fail();
    EXPECT_EQ(backoff.Failures(), 30);
    EXPECT_EQ(backoff.Delay(0), 0s);
    EXPECT_EQ(backoff.Delay(5000), 600s);

    random->fraction = 0;
    // The lowest fraction takes off a fifth: 600 s becomes 480 s.
    EXPECT_EQ(backoff.Fail(), 480s);
}

}  // namespace
}  // namespace Lumbrix::Analytics::Testing
