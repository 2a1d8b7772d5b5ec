// The game's backend and identity service, run on this machine over loopback HTTP.
// The operations below the addresses exist for tests and are out of reach of the network.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Server {

using UtcTime = std::chrono::system_clock::time_point;

struct Options {
    /// The player's data folder. The server keeps everything in "server/" beneath it.
    std::string dataFolder;
    /// Heroes, skills, stages and the rest. Empty means the "data/" folder that came with the program.
    std::string contentFolder;
    /// 0 picks a free port.
    int port = 0;
    /// Called from the server's threads. Empty means the system clock.
    std::function<UtcTime()> clock;
    /// Receives lines meant for the terminal, from the server's threads. Empty discards them.
    std::function<void(const std::string&)> announce;
};

/// One request as it arrived. `path` is the route with its query: "auth/me", or "v1/logout" for the identity service.
struct LoggedRequest {
    std::string method;
    std::string path;
    std::string bearer;
    std::string body;
    /// 0 for a dropped connection.
    int status = 0;
};

/// What the server does, once, in place of its usual answer.
struct ScriptedReply {
    /// 0 drops the connection.
    int status = 200;
    std::string body;
};

/// Decides what becomes of a request, on one of the server's threads. `serve` carries it out and gives the usual
/// answer.
using Tamperer = std::function<ScriptedReply(const LoggedRequest&, const std::function<ScriptedReply()>& serve)>;

enum class EPaymentStatus { Completed, Failed, Cancelled };

class LocalServer {
public:
    /// Answers requests from the moment it returns. A database that is damaged, empty or gone is first mended from its
    /// copy. Throws `std::runtime_error`, naming the file and the cause, when the content is broken, the database is
    /// damaged beyond its copy, was written by a newer build, cannot be written or has no room, or the port is taken.
    explicit LocalServer(Options options);
    /// Takes a last copy of the database.
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int Port() const;
    /// "http://127.0.0.1:PORT/games/lumbrixdawnway/v1/", to which a route is appended.
    std::string ApiUrl() const;
    /// "http://127.0.0.1:PORT", to which "/v1/..." is appended.
    std::string IdentityUrl() const;
    /// What the start mended in the saved progress, in words for the player; empty when nothing was.
    std::string StartNotice() const;

    /// Starts the request log. It is off until then, since it holds tokens and grows without bound.
    void RecordRequests();
    /// The requests since the last call, in the order in which they were answered.
    std::vector<LoggedRequest> TakeRequests();

    /// Queues a reply for the next request with this method and route. The route has no base and no query, and "*"
    /// stands for any one segment: "auth/me", "battles/sessions/*".
    void ScriptReply(std::string method, std::string route, ScriptedReply reply);
    /// From now on it sees every request for which no reply is queued.
    void SetTamperer(Tamperer tamperer);

    // The next five act on every player in the database: a test's server has just the ones that it signed in.

    /// Every hero, weapon, stage and mode.
    void GrantAll();
    void GrantCore(int amount);
    /// A banned player is refused with 403 everywhere.
    void SetBanned(bool banned);
    /// Ends the game's access tokens now, and on request its refresh tokens too.
    void ExpireTokens(bool includingRefreshTokens = false);
    /// Closes open battles, as starting one on another device would.
    void CloseBattles();

    /// Does what a button of the checkout page does. False when no such payment is pending.
    bool SettlePayment(const std::string& purchaseId, EPaymentStatus status);
    /// The ids of pending payments, oldest first.
    std::vector<std::string> PendingPayments() const;
    /// The code in the newest sign-in message to this address, read from the outbox; empty when there is none.
    std::string LastSignInCode(const std::string& email) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace Server
