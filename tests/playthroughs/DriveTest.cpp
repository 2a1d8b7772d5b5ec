/*
 * Tests the text commands by which a running game is driven and inspected. A line is split into a
 * command and its words, the session carries it out, and the answer is JSON with either ok or an
 * error that gives the reason. The fixture starts the game without a first scene, so a test spawns
 * the widgets it needs before it taps, types or reads the screen.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "support/game/drive/DriveSession.h"

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Drive : public testing::Test {
protected:
    // Expects instead of asserting, so the answer is returned even after a failure and the test
    // goes on.
    DriveAnswer Succeed(std::string_view line) {
        DriveAnswer answer = session.Run(line);
        EXPECT_TRUE(answer["ok"]) << line << ": " << answer;
        return answer;
    }

    // The session works on the game and therefore has to be declared after it.
    GameHarness game{{.firstScene = ""}};
    DriveSession session{game};
};

}  // namespace

TEST(DriveWords, QuotesGroupWordsAndJsonStandsAsItIs) {
    // The command is not among the words. The brace inside the JSON string does not end the
    // object, a pair of quotes is an empty word, and an option also counts as a word.
    const DriveWords words(R"(  reply "two \"big\" words" {"a": ["} x"]} "" stage=2)");
    EXPECT_EQ(words.Command(), "reply");
    EXPECT_THAT(words.All(), ElementsAre(R"(two "big" words)", R"({"a": ["} x"]})", "", "stage=2"));
    EXPECT_EQ(words.Option("stage"), "2");
}

TEST_F(Drive, TapsTypesAndReadsTheScreen) {
    EngineHarness::Spawn("Tests/Widgets");
    // Backspace takes the surplus x away, which leaves Ann Lee.
    for (const char* line : {"wait Deploy", R"(tap "Your name")", "type Ann Leex", "key backspace"}) Succeed(line);
    EXPECT_THAT(Succeed("texts")["texts"].get<std::vector<std::string>>(), Contains("Ann Lee"));
    EXPECT_THAT(Succeed("tree").dump(), HasSubstr(R"(/Back","rect":[32,32,88,88])"));
    EXPECT_FALSE(session.AnyFailed());
}

TEST_F(Drive, KeysMoveTheFocusThatStateAndTreeReport) {
    const Ref<Node> widgets = EngineHarness::Spawn("Tests/Widgets");
    EXPECT_TRUE(Succeed("state")["focus"].is_null());
    // Three steps forward go over Back and First to Second, and one step back returns to First.
    Succeed("key Tab 3");
    Succeed("key ShiftTab");
    const DriveAnswer focus = Succeed("state")["focus"];
    EXPECT_THAT(focus["path"].get<std::string>(), testing::EndsWith("/Tabs/First"));

    // Also checks in passing that the tree and the state give the focused node the same rectangle.
    const auto interactive = [&] {
        std::vector<std::string> names;
        const DriveAnswer tree = Succeed("tree");
        for (const DriveAnswer& node : tree["nodes"]) {
            if (node.value("interactive", false)) names.push_back(node["name"]);
            if (node["path"] == focus["path"]) EXPECT_EQ(node["rect"], focus["rect"]);
        }
        return names;
    };
    EXPECT_THAT(interactive(), ElementsAre("Back", "First", "Second", "Deploy", "Cancel", "Quit", "Name", "Agree",
                                           "Volume", "Stick", "One", "Two", "Three"))
        << "not the locked button nor the bar, nor what the list has scrolled away";
    // The panel covers the widgets: nothing beneath it can be used, and the focus is dropped.
    EngineHarness::Spawn("Kit/Panel", widgets);
    EXPECT_THAT(interactive(), IsEmpty());
    EXPECT_TRUE(Succeed("state")["focus"].is_null());
}

TEST_F(Drive, AFailureIsAnsweredWithItsReason) {
    // The panel on top makes the tap on Deploy fail as covered, not as missing.
    EngineHarness::Spawn("Kit/Panel", EngineHarness::Spawn("Tests/Widgets"));
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "Unknown command"},         {"move 1", "Usage: move X Y"},
        {"advance soon", "not a number"},     {"advance -1", "negative"},
        {R"(tap "open)", "not closed"},       {"tap Deploy", "covered"},
        {"tap Nothing", "not on the screen"}, {"wait Nothing 0.1", "not appear"},
        {"type x", "No text field"},          {"key Any", "no key"},
        {"key Tab 0", "whole number"},        {"key StickUp", "no key"},
        {"reply GET news 42 {}", "status"},   {"focus maybe", "on or off"},
    };
    for (const auto& [line, reason] : cases) EXPECT_THAT(session.Run(line).value("error", ""), HasSubstr(reason));
    EXPECT_TRUE(session.AnyFailed());
}

TEST_F(Drive, AScriptedReplyComesLateAndIsReportedOnce) {
    // The last word delays the reply by 2 s: it is still out after 1.5 s and has come after 2.5 s.
    Succeed(R"(reply GET auth/me 503 {"error": "try later"} 2)");
    const auto reply = Http::Send({.url = game.Backend().ApiUrl() + "auth/me"});
    Succeed("advance 1.5");
    EXPECT_FALSE(reply.IsDone());
    Succeed("advance 1");
    ASSERT_TRUE(reply.IsDone());
    EXPECT_THAT(Succeed("requests").dump(), HasSubstr(R"("path":"auth/me","bearer":"","body":"","status":503)"));
    // Reading the requests has cleared them.
    EXPECT_TRUE(Succeed("requests")["requests"].empty());
}

TEST_F(Drive, ASheetDrawsAFolderAndGivesTheScreenBack) {
    EngineHarness::Spawn("Tests/Widgets");
    const std::string sheet = testing::TempDir() + "heroes.png";
    EXPECT_EQ(Succeed("sheet models Heroes/ " + sheet)["count"], 4);
    // A picture of the background alone would pack into a few kilobytes.
    EXPECT_GT(std::filesystem::file_size(sheet), 20'000u);
    EXPECT_THAT(session.Run("sheet models Nowhere/ " + sheet).value("error", ""), HasSubstr("Nothing lies under"));
    // The tap only succeeds if the widgets are back on the screen after the sheet.
    Succeed("tap Deploy");
}
