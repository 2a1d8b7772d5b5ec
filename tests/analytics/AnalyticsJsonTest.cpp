/*
 * Pins down the JSON of upload batches and of the queue file, and what loading makes of damaged
 * files and of sessions cut off by a crash. The sample texts serve both ways: as the exact output
 * expected from the writer and as input for the reader. Tests for damage cut and splice the sample
 * file at fixed offsets, so its opening characters must not change.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace Lumbrix::Analytics::Testing {
namespace {

using namespace std::literals;

// Properties stand in key order, whatever order they were added in. The double 2.0 keeps its
// decimal, so that it does not read back as an integer.
const std::string kFullEvent =
    R"({"event_id":"e1","schema_version":1,"event_name":"login","timestamp":"2026-03-01T09:05:07.042Z",)"
    R"("session_id":"S","game_version":"1.2","platform":"linux","device":{"os":"Linux 6","model":"PC"},)"
    R"("properties":{"big":1e+23,"flag":true,"n":-3,"text":"é \"q\"\n","whole":2.0}})";
const std::string kBareEvent =
    R"({"event_id":"e2","schema_version":1,"event_name":"tick","timestamp":"2026-03-01T10:20:00.000Z",)"
    R"("properties":{}})";
const std::string kQueueFile =
    R"({"v":1,"events":[)" + kFullEvent + "," + kBareEvent +
    R"(],"session":{"id":"S","started":"2026-03-01T09:00:00.000Z","backgrounded":"2026-03-01T10:03:00.000Z"},)"
    R"("battle":{"session_id":"S","at":"2026-03-01T10:05:00.000Z","properties":{"kills":7}}})";

TEST(AnalyticsJson, BatchHasFixedOrderAndLeavesOutWhatIsAbsent) {
    const AnalyticsEvent full{
        "e1",    1,
        "login", At("09:05:07") + 42ms,
        "S",     "1.2",
        "linux", "Linux 6",
        "PC",    {{"whole", 2.0}, {"n", -3}, {"text", "é \"q\"\n"}, {"flag", true}, {"big", 1e23}}};
    AnalyticsEvent bare;
    bare.EventId = "e2";
    bare.EventName = "tick";
    bare.TimestampUtc = At("10:20:00");
    bare.DeviceOs = "";
    EXPECT_EQ(AnalyticsJson::Batch({full, bare}), R"({"events":[)" + kFullEvent + "," + kBareEvent + "]}");

    // With one of the two device fields set, the device object is written with that field alone.
    bare.DeviceOs.reset();
    bare.DeviceModel = "PC";
    EXPECT_NE(AnalyticsJson::Batch({bare}).find(R"("device":{"model":"PC"})"), std::string::npos);
}

TEST(AnalyticsJson, AQueueFileIsWrittenBackAsItWasRead) {
    const AnalyticsQueueFile file = AnalyticsJson::ReadQueueFile(kQueueFile);
    EXPECT_EQ(AnalyticsJson::QueueFile(file.Events, file.Session, file.Battle), kQueueFile);
}

TEST(AnalyticsJson, DamagedOrForeignFilesAreEmpty) {
    // Offset 6 is just past {"v":1 and offset 15 just past "events", so the spliced files differ
    // from a good one only in the version or in that key. The last entry nests 200,000 arrays,
    // which the reader has to refuse without running out of stack.
    Texts files = {"null",
                   "[]",
                   "7",
                   "\xFF\xFE garbage",
                   R"({"v":1,"events":{}})",
                   R"({"v":2)" + kQueueFile.substr(6),
                   R"({"v":1,"other")" + kQueueFile.substr(15),
                   R"({"v":1,"events":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"};
    // Every proper prefix of a good file, as an interrupted write could leave it.
    for (std::size_t length = 0; length < kQueueFile.size(); ++length) files.push_back(kQueueFile.substr(0, length));
    // A whole file, and more: the parser would stop at the NUL byte and take what came before it for the file.
    for (const std::string& tail : {"\0"s, "\0{\"v\":1,"s, " {}"s}) {
        files.push_back(kQueueFile + tail);
        EXPECT_FALSE(AnalyticsJson::IsQueueFile(files.back())) << "kept aside, not read as empty: " << tail;
    }

    for (const std::string& text : files) {
        const AnalyticsQueueFile file = AnalyticsJson::ReadQueueFile(text);
        EXPECT_TRUE(file.Events.empty() && !file.Session && !file.Battle) << text.substr(0, 80);
    }
}

TEST(AnalyticsJson, BadEventsAreSkippedOneByOne) {
    std::string events = R"(null,5,{"event_id":"","event_name":"a","timestamp":"2026-03-01T10:00:00.000Z"},)";
    // In turn: no milliseconds, a day that does not exist, and hour 24.
    for (const auto* time : {"2026-03-01T10:00:00Z", "2026-02-30T10:00:00.000Z", "2026-03-01T24:00:00.000Z"}) {
        events += R"({"event_id":"e","event_name":"a","timestamp":")"s + time + "\"},";
    }
    // The capitals in "Kept" and "A" break the rules for new names, yet loading accepts them. The
    // missing schema version reads as 0.
    events += R"({"event_id":"e","event_name":"Kept","timestamp":"2026-03-01T10:00:00.000Z","properties":{"A":1}})";

    const EventList read = AnalyticsJson::ReadQueueFile(R"({"v":1,"events":[)" + events + "]}").Events;
    ASSERT_EQ(Outline(read), Texts{R"(Kept 10:00:00 {"A":1})"});
    EXPECT_EQ(read[0].SchemaVersion, 0);
}

TEST(AnalyticsRecovery, ClosesTheBattleAndThenTheSessionThatACrashLeftOpen) {
    const auto abandonedAt = [](const std::string& clock) {
        return "battle_end " + clock + R"( {"kills":7,"result":"abandoned"})";
    };
    const auto endedAt = [](const std::string& clock, int seconds) {
        return "session_end " + clock + R"( {"duration_s":)" + std::to_string(seconds) + "}";
    };
    // The session began at 10:00 and the game restarts at 11:00.
    const struct {
        const char* marker;
        const char* backgrounded;
        Texts expected;
    } cases[] = {
        {nullptr, nullptr, {endedAt("10:00:00", 0)}},
        {"10:05:00", nullptr, {abandonedAt("10:05:00"), endedAt("10:05:00", 300)}},
        {"10:05:00", "10:03:00", {abandonedAt("10:03:00"), endedAt("10:03:00", 180)}},
        {"09:00:00", nullptr, {abandonedAt("10:00:00"), endedAt("10:00:00", 0)}},
        {"23:00:00", nullptr, {abandonedAt("11:00:00"), endedAt("11:00:00", 3600)}},
        {nullptr, "09:00:00", {endedAt("10:00:00", 0)}},
    };
    for (const auto& [marker, backgrounded, expected] : cases) {
        AnalyticsSessionState session{"S", At("10:00:00"), std::nullopt};
        if (backgrounded) session.BackgroundedUtc = At(backgrounded);
        std::optional<AnalyticsOpenBattle> battle;
        if (marker) battle = {"S", At(marker), {{"kills", 7}}};

        AnalyticsCore core;
        core.LoadFromJson(AnalyticsJson::QueueFile({}, session, battle), At("11:00:00"));

        EXPECT_EQ(Outline(Queued(core)), expected);
        // The closing events belong to the session that crashed, not to the new one.
        for (const AnalyticsEvent& e : Queued(core)) EXPECT_EQ(e.SessionId, "S");
        EXPECT_FALSE(core.HasOpenBattle());
    }
}

TEST(AnalyticsRecovery, CountsWhatTheFileHeldButKeepsNothingStale) {
    AnalyticsCore core;
    // The cutoff is 10:10 on the day of the events. The login at 09:05 and the closing events at
    // 10:03 are too old, and only the tick at 10:20 stays. The result is still 2, the events
    // listed in the file.
    EXPECT_EQ(core.LoadFromJson(kQueueFile, At("10:10:00") + std::chrono::days{7}), 2);
    EXPECT_EQ(Outline(Queued(core)), Texts{"tick 10:20:00 {}"});
}

}  // namespace
}  // namespace Lumbrix::Analytics::Testing
