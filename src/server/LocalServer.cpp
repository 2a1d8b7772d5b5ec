/*
 * Ties the HTTP host, the interceptor and the backend together and puts the test operations on
 * top. A request goes from a host thread to the interceptor, which can pass it on to the backend.
 * Operations that touch the game's data go through `Backend::Transact`, so they take turns with
 * live requests; scripting and recording go to the interceptor. The port must be known before the
 * backend is built, and the host's threads must end before the backend does.
 */
#include "server/LocalServer.h"

#include "server/Backend.h"
#include "server/http/HttpHost.h"
#include "server/http/Interceptor.h"
#include "server/routes/Battles.h"
#include "server/routes/Identity.h"
#include "server/routes/Payments.h"
#include "server/routes/Players.h"
#include "server/routes/Progress.h"
#include "server/routes/Roster.h"
#include "server/routes/Tokens.h"

namespace Server {
namespace {

// `Backend` calls `clock` and `announce` without checking them, and an empty `std::function`
// throws when called.
Options WithDefaults(Options options) {
    if (options.contentFolder.empty()) options.contentFolder = DefaultContentFolder();
    if (!options.clock) options.clock = std::chrono::system_clock::now;
    if (!options.announce) options.announce = [](const std::string&) {};
    return options;
}

std::string OriginOf(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// All players share one transaction, so an exception for one undoes the work on those before.
// `work` must use the context it is given and not call `Transact`.
void ForEachPlayer(Backend& backend, const std::function<void(const Context&, PlayerId)>& work) {
    backend.Transact([&](const Context& context) {
        for (const Row& player : context.db.All("SELECT id FROM players")) work(context, player.Int("id"));
    });
}

}  // namespace

// The order of the members matters: with port 0 the real port is known only once the host exists,
// and the backend's origin is made from it.
struct LocalServer::Parts {
    explicit Parts(const Options& options)
        : host(std::make_unique<HttpHost>(options.port)), backend(options, OriginOf(host->Port())) {
        // Serving starts in the body, when the backend and the interceptor that the handlers use
        // are fully built.
        host->Serve(
            [this](const Request& request) {
                return interceptor.Answer(request, [this](const Request& passed) { return backend.Answer(passed); });
            },
            [this](const Request& request) { return backend.IsBulk(request); });
    }

    /// The host comes first, for its port, but its threads must end before what they use.
    ~Parts() { host.reset(); }

    // Held by pointer so that the destructor can end it early; members are otherwise destroyed in
    // reverse order, which would leave the host for last.
    std::unique_ptr<HttpHost> host;
    Backend backend;
    Interceptor interceptor;
};

LocalServer::LocalServer(Options options) : parts(std::make_unique<Parts>(WithDefaults(std::move(options)))) {}

// Defaulted here and not in the header, because `unique_ptr` needs the complete `Parts` to delete
// it.
LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return parts->host->Port();
}

std::string LocalServer::ApiUrl() const {
    return OriginOf(Port()) + "/" + std::string(kApiBase);
}

std::string LocalServer::IdentityUrl() const {
    return OriginOf(Port());
}

std::string LocalServer::StartNotice() const {
    return parts->backend.Mended().value_or("");
}

void LocalServer::RecordRequests() {
    parts->interceptor.StartRecording();
}

std::vector<LoggedRequest> LocalServer::TakeRequests() {
    return parts->interceptor.TakeRequests();
}

void LocalServer::ScriptReply(std::string method, std::string route, ScriptedReply reply) {
    parts->interceptor.Script(std::move(method), std::move(route), std::move(reply));
}

void LocalServer::SetTamperer(Tamperer tamperer) {
    parts->interceptor.SetTamperer(std::move(tamperer));
}

void LocalServer::GrantAll() {
    ForEachPlayer(parts->backend, [](const Context& context, PlayerId player) {
        for (const Gear& gear : context.content.gear) GiveGear(context, player, gear);
        for (const Stage& stage : context.content.stages) {
            UnlockStage(context, player, stage);
            UnlockEndless(context, player, stage);
        }
    });
}

void LocalServer::GrantCore(int amount) {
    ForEachPlayer(parts->backend, [&](const Context& context, PlayerId player) { AddCore(context, player, amount); });
}

// The statement has no WHERE clause and so reaches every player without a loop.
void LocalServer::SetBanned(bool banned) {
    parts->backend.Transact([&](const Context& context) { context.db.Run("UPDATE players SET banned = ?", banned); });
}

// Only the game's own token kinds are revoked here, not the identity service's.
void LocalServer::ExpireTokens(bool includingRefreshTokens) {
    ForEachPlayer(parts->backend, [&](const Context& context, PlayerId player) {
        RevokeTokens(context, ETokenKind::GameAccess, player);
        if (includingRefreshTokens) RevokeTokens(context, ETokenKind::GameRefresh, player);
    });
}

void LocalServer::CloseBattles() {
    ForEachPlayer(parts->backend, AbandonOpenBattle);
}

// Inside the class the plain name would find this method, so the free function needs `Server::`.
// The result is returned only after the commit.
bool LocalServer::SettlePayment(const std::string& purchaseId, EPaymentStatus status) {
    bool isSettled = false;
    parts->backend.Transact(
        [&](const Context& context) { isSettled = Server::SettlePayment(context, purchaseId, status); });
    return isSettled;
}

// Can be const although `Transact` is not, since a const `unique_ptr` still gives access to a
// mutable `Parts`.
std::vector<std::string> LocalServer::PendingPayments() const {
    std::vector<std::string> ids;
    parts->backend.Transact([&](const Context& context) { ids = Server::PendingPayments(context); });
    return ids;
}

std::string LocalServer::LastSignInCode(const std::string& email) const {
    std::string code;
    parts->backend.Transact([&](const Context& context) { code = ReadCodeFromOutbox(context.site, email); });
    return code;
}

}  // namespace Server
