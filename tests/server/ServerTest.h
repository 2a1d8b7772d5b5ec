// A real server in a temporary folder, on a clock that the test moves, and a small client to talk to it over HTTP.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>

#include "server/LocalServer.h"
#include "server/common/Field.h"
#include "support/TemporaryFolder.h"

namespace Server {

struct Answer {
    /// 0 when no reply came.
    int status = 0;
    std::string text;
    std::string contentType;

    Json Body() const { return Json::parse(text); }
    /// Fails the test unless this is a success in the game's envelope.
    Json Data() const;
    /// Status and error code, as in "409 MAP_LOCKED". Fails the test unless there is a message for the player.
    std::string Refusal() const;
};

Answer Fetch(const std::string& method, const std::string& url, const std::string& body = "",
             const std::string& bearer = "");

/// A signed-in player, or with an empty token a stranger.
struct Client {
    std::string apiUrl;
    std::string token = {};
    std::string refreshToken = {};

    /// The client that a sign-in reply gives.
    Client With(const Answer& signIn) const;
    Client SignInAsGuest(char device) const;

    Answer Send(const std::string& method, const std::string& route, const Json& body = nullptr) const;
    Json Get(const std::string& route) const { return Send("GET", route).Data(); }
    int Core() const { return Get("auth/me")["currency"]["amount"]; }

    Answer TryStart(int stage, bool isEndless = false, int difficulty = 1) const;
    /// Gives the battle's route.
    std::string Start(int stage, bool isEndless = false) const;
    Answer Buy(const Json& package) const;
};

/// What the game sends when a battle ends.
Json Report(int kills, int core = 0, int seconds = 60, bool bossDefeated = false, int waves = 3);

/// Runs `request` on 32 threads at once and counts the replies by status.
std::map<int, int> Race(const std::function<Answer()>& request);

class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    /// Stops the server and starts another on the same folder.
    void Restart();
    void Advance(std::chrono::milliseconds span) { millis += span.count(); }
    Client Stranger() const { return {server->ApiUrl()}; }
    /// The same letter is the same guest.
    Client Guest(char device = 'a') const { return Stranger().SignInAsGuest(device); }
    /// Every byte that the database has written.
    std::string DatabaseBytes() const;
    std::string Announced();

    TemporaryFolder scratch;
    const std::filesystem::path folder = scratch.Path();
    Options options;
    std::unique_ptr<LocalServer> server;

private:
    /// 2027-01-15T08:00:00Z
    std::atomic<std::int64_t> millis = 1'800'000'000'000;
    std::mutex announcedMutex;
    std::string announced;
};

}  // namespace Server
