/// The game from its first start, on a network that a test may sabotage, and what must hold whatever is done to it.
/// A check that does not hold throws `std::runtime_error`, saying what the screen shows.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "server/storage/Database.h"
#include "support/engine/UIDriver.h"
#include "support/game/GameHarness.h"

/// True when DAWNWAY_WHOLE is set: the ordeals then run in full, and not as a sample.
bool RunsWholeOrdeal();

class Ordeal : public GameHarness {
public:
    using Serve = std::function<Server::ScriptedReply()>;
    struct Answer {
        Server::ScriptedReply reply;
        /// On the virtual clock.
        float delaySeconds = 0;
    };

    explicit Ordeal(HarnessOptions engine = {});
    ~Ordeal() override;

    void Restart() override;
    /// The orderly way.
    void QuitAndRestart();

    /// The controls that a finger can reach.
    static std::vector<Engine::ShownNode> ReachableControls();
    /// Runs frames until no request is on its way and the player can do something. The overlay may not stay up, and
    /// the screen may not stay without a control.
    void AwaitPlayersTurn();
    void CheckNoException() const;
    void CheckNoSecretLogged() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// One number out of the server's own records.
    int Recorded(Server::Sql query) { return static_cast<int>(records.One(query).Int("n")); }

    /// Answers in the server's place, on its thread, while the game's waits. Unset, every request is served.
    std::function<Answer(const Server::LoggedRequest&, const Serve&)> saboteur;
    /// "METHOD path" of each request so far, the one being answered included.
    std::vector<std::string> requests;
    /// For replies that cannot be read, which end the task that asked for them.
    bool exceptionsAllowed = false;
    UIDriver ui{*this};

private:
    Server::ScriptedReply Intercept(const Server::LoggedRequest& request, const Serve& serve);
    void NoteSecretsIn(const std::string& body);
    void DelayReplies();

    Server::Database records;
    std::set<std::string> secrets;
    std::atomic<float> latestDelay = 0;
};
