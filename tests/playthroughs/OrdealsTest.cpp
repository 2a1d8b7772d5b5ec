/// The first day's journey with one of its requests failed, and with the game killed on the way; and longer seeded runs
/// than the sanitizers have time for.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/core/Enum.h"
#include "support/game/ordeal/Journey.h"
#include "support/game/ordeal/Sabotage.h"
#include "support/game/ordeal/SeededOrdeals.h"

namespace {

std::vector<std::string> RequestsOfAJourney() {
    Ordeal game;
    Journey(game).Walk();
    return game.requests;
}

/// `isServed`: the server carries the request out, and only its answer is lost.
void WalkWithFailure(EFailure failure, std::size_t index, bool isServed) {
    Ordeal game;
    game.exceptionsAllowed = failure == EFailure::NotJson;
    game.saboteur = [&](const Server::LoggedRequest& request, const Ordeal::Serve& serve) {
        if (game.requests.size() != index + 1) return Ordeal::Answer{serve()};
        if (isServed) serve();
        return FailedAnswer(failure, request);
    };
    Journey journey(game);
    journey.Walk();
    journey.CheckNothingLostOrDoubled();
    game.CheckNoException();
    game.CheckNoSecretLogged();
}

class FailureWalk : public testing::TestWithParam<int> {};

// The sample fails every sixth request, with the kinds taking turns.
TEST_P(FailureWalk, ThePlayerGetsThroughAndLosesNothing) {
    const auto failure = static_cast<EFailure>(GetParam());
    const std::vector<std::string> requests = RequestsOfAJourney();
    int walks = 0;
    for (std::size_t index = 0; index < requests.size(); ++index) {
        for (const bool isServed : {true, false}) {
            // Whether the server saw a question that changes nothing makes no difference.
            if (!isServed && requests[index].starts_with("GET")) continue;
            const bool isSampled = isServed && static_cast<int>(index) % (6 * kFailureCount) == 6 * GetParam();
            if (!isSampled && !RunsWholeOrdeal()) continue;
            EXPECT_NO_THROW(WalkWithFailure(failure, index, isServed))
                << "request " << index << ", " << requests[index] << (isServed ? ", served" : ", not served");
            ++walks;
        }
    }
    fmt::print("{} walks over {} requests\n", walks, requests.size());
}

INSTANTIATE_TEST_SUITE_P(Ordeal, FailureWalk, testing::Range(0, kFailureCount),
                         [](const auto& info) { return std::string(Engine::EnumName(EFailure(info.param))); });

/// Walks in a process of its own, game and server both, which is killed that long after the server has begun on the
/// request. False when the journey was over first. The process makes its temporary files in `scratch`, since it is
/// killed before it can remove them.
bool WalkUntilKilled(const std::string& folder, const std::string& scratch, std::size_t index,
                     std::chrono::microseconds delay) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("TMPDIR", scratch.c_str(), 1);
        Ordeal game({.dataFolder = folder});
        game.saboteur = [&](const Server::LoggedRequest&, const Ordeal::Serve& serve) {
            if (game.requests.size() == index + 1) {
                std::thread([delay] {
                    std::this_thread::sleep_for(delay);
                    raise(SIGKILL);
                }).detach();
            }
            return Ordeal::Answer{serve()};
        };
        Journey(game).Walk();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void ResumeAfterKill(const std::string& folder) {
    Ordeal game({.dataFolder = folder});
    game.SkipCalendar(600);  // Every harness's calendar starts on the same second.
    const bool wasSignedIn = game.Recorded("SELECT count(*) AS n FROM read_marks") > 0;
    Journey journey(game);
    journey.Walk();
    journey.CheckNothingLostOrDoubled();
    if (wasSignedIn && journey.signIns > 0) game.Fail("The player had to sign in again");
    if (!game.Errors().empty()) game.Fail("An error was logged");
}

TEST(Kill, TheGameStartsAgainAsTheSamePlayer) {
    const std::size_t requests = RequestsOfAJourney().size();
    const std::size_t tries = RunsWholeOrdeal() ? 2 * requests : 3;
    Engine::RandomStream random(1);
    int kills = 0;
    for (std::size_t tried = 0; tried < tries; ++tried) {
        const TemporaryFolder folder;
        const TemporaryFolder scratch;
        const std::size_t index = tried * requests / tries;
        // From inside the server's transaction to well after the game has saved what it was told.
        const std::chrono::microseconds delay(std::lround(std::pow(10.0f, random.Range(1.5f, 5.0f))));
        kills += WalkUntilKilled(folder.Path(), scratch.Path(), index, delay);
        EXPECT_NO_THROW(ResumeAfterKill(folder.Path())) << delay.count() << " µs after request " << index;
    }
    EXPECT_GT(kills, tries / 2);
    fmt::print("{} kills\n", kills);
}

TEST(Ordeal, ABadReplyBetweenTwoScreensStillLeadsHome) {
    const std::pair<std::string, std::string> cases[] = {
        {"heroes", "<html>"}, {"auth/me", "<html>"}, {"news", R"({"statusCode":200,"data":[null,null]})"}};
    for (const auto& [route, body] : cases) {
        Ordeal game;
        Journey(game).Reach(Journey::EGoal::Home);
        game.Backend().ScriptReply("GET", route, {200, body});
        // Linking from the settings clears the screen before it reloads the player.
        for (const char* target : {"Tools/Settings", "Account/Link", "EmailStep/Email"}) game.ui.WaitAndTap(target);
        const auto submit = [&](const std::string& text) {
            game.ui.Type(text);
            game.ui.Key(Engine::EKey::Enter);
            game.AwaitPlayersTurn();
        };
        submit("ann@example.com");
        submit(game.Backend().LastSignInCode("ann@example.com"));
        game.ui.Tap("Window/Actions/Close");
        EXPECT_TRUE(game.RunUntil([] { return UIDriver::CanTap("HomeScreen/Play"); }, 3)) << route;
    }
}

class LongSeeded : public testing::TestWithParam<int> {};

TEST_P(LongSeeded, RandomInputBreaksNothing) {
    EXPECT_NO_THROW(RunRandomOrdeal(GetParam(), 300));
}

TEST_P(LongSeeded, MutatedRepliesBreakNothing) {
    EXPECT_NO_THROW(RunMutatedOrdeal(GetParam(), 100));
}

INSTANTIATE_TEST_SUITE_P(Ordeal, LongSeeded, testing::Range(101, RunsWholeOrdeal() ? 201 : 104));

}  // namespace
