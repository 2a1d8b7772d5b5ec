/*
 * Turns each HTTP request into a reply: a table lookup by method and path picks the route, the
 * body is parsed, and the route's function runs in a transaction, after authentication where the
 * route asks for it. Requests share one database, guarded by `turn`; a batch of events holds it
 * just long enough to authenticate. Exceptions thrown on the way become error replies in `Answer`.
 * Milestone routes and the destructor also have the database copied, under a lock of its own.
 */
#include "server/Backend.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

#include "server/common/Files.h"
#include "server/common/Secrets.h"
#include "server/routes/Articles.h"
#include "server/routes/Battles.h"
#include "server/routes/Events.h"
#include "server/routes/Identity.h"
#include "server/routes/Payments.h"
#include "server/routes/Players.h"
#include "server/routes/Progress.h"
#include "server/routes/Roster.h"
#include "server/routes/Shop.h"
#include "server/routes/SignIn.h"
#include "server/storage/Schema.h"

namespace Server {
namespace {

// `Player` makes `Dispatch` authenticate the bearer token before the route runs; `Anyone` leaves
// `call.player` unset.
enum class EAccess { Anyone, Player };

// A route needs either `answer` or `logEvents`: `Dispatch` calls `answer` without a null check
// when `logEvents` is null. With `logEvents` set, the player is authenticated whatever `access`
// says, and `isMilestone` has no effect.
struct Route {
    std::string_view method;
    std::string_view pattern;
    EAccess access;
    Reply (*answer)(Call&);
    /// In place of `answer`, for a player's route that writes to the event log alone.
    Reply (*logEvents)(const EventCall&) = nullptr;
    /// Takes a new copy of the database once it has been answered.
    bool isMilestone = false;
};

constexpr const char* kDiskFullText =
    "There is no room left on the disk that holds the game's data. Free some space, then try again.";

/// Beneath the game's base address.
constexpr Route kApiRoutes[] = {
    {"GET", "settings", EAccess::Anyone, [](Call& call) { return SuccessWithText(call.content.settings); }},
    {"POST", "auth/guest", EAccess::Anyone, SignInAsGuest},
    {"POST", "auth/orbisvale", EAccess::Anyone, SignInWithAccount},
    {"POST", "auth/refresh-token", EAccess::Anyone, RefreshSession},
    {"POST", "auth/link", EAccess::Player, LinkAccount},
    {"GET", "auth/me", EAccess::Player, GetProfile},
    {"PUT", "user/username", EAccess::Player, RenamePlayer},
    // So that a copy brought back later cannot bring back a player who asked to be deleted.
    {"DELETE", "user", EAccess::Player, DeletePlayer, /*logEvents=*/nullptr, /*isMilestone=*/true},

    {"GET", "heroes", EAccess::Player, ListHeroes},
    {"GET", "heroes/*", EAccess::Player, GetHero},
    {"GET", "weapons", EAccess::Player, ListWeapons},
    // "rooster" is the wire's spelling.
    {"GET", "rooster", EAccess::Player, GetRoster},
    {"PUT", "rooster/hero", EAccess::Player, EquipHero},
    {"PUT", "rooster/weapon", EAccess::Player, EquipWeapon},

    {"GET", "maps", EAccess::Player, [](Call& call) { return SuccessWithText(call.content.maps); }},
    {"GET", "maps/progress", EAccess::Player, GetProgress},
    {"GET", "maps/*/leaderboard", EAccess::Player, GetLeaderboard},
    {"GET", "battles/settings", EAccess::Player,
     [](Call& call) { return SuccessWithText(call.content.battleSettings); }},
    {"POST", "battles/sessions", EAccess::Player, StartBattle},
    {"GET", "battles/sessions/*", EAccess::Player, GetBattle},
    {"PATCH", "battles/sessions/*", EAccess::Player, EndBattle, /*logEvents=*/nullptr, /*isMilestone=*/true},

    {"GET", "news", EAccess::Player, ListNews},
    {"POST", "news/*/read", EAccess::Player, MarkNewsRead},
    {"GET", "pages/*", EAccess::Player, GetPage},
    {"POST", "pages/*/read", EAccess::Player, MarkPageRead},

    {"GET", "shop-tabs", EAccess::Player, ListShopTabs},
    {"GET", "shop-packages", EAccess::Player, ListPackages},
    {"POST", "shop-packages/purchase", EAccess::Player, BuyWithCore},
    {"POST", "commerce/payments/purchase-with-usd", EAccess::Player, StartPayment},
    {"GET", "commerce/payments/status/*", EAccess::Player, GetPaymentStatus},

    {"POST", "analytics/events", EAccess::Player, nullptr, StoreEvents},
};

/// The identity service, and what a browser or an image loader asks for.
constexpr Route kRootRoutes[] = {
    {"POST", "v1/otp/request", EAccess::Anyone, RequestCode},
    {"POST", "v1/otp/verify", EAccess::Anyone, VerifyCode},
    {"POST", "v1/token/refresh", EAccess::Anyone, RefreshIdentity},
    {"POST", "v1/logout", EAccess::Anyone, LogOut},
    {"GET", "pictures/*", EAccess::Anyone, GetPicture},
    {"GET", "checkout/*", EAccess::Anyone, ShowCheckout},
    {"POST", "checkout/*", EAccess::Anyone, SubmitCheckout},
};

/// The route with its argument.
std::optional<std::pair<Route, std::string>> LookUpRoute(const Request& request) {
    std::string_view path = request.path;
    std::span<const Route> routes = kRootRoutes;
    // "games/lumbrixdawnway/v1/auth/me" becomes "auth/me" and is sought among the game's routes
    // alone. A path without the base is sought among the root routes alone.
    if (path.starts_with(kApiBase)) {
        path.remove_prefix(kApiBase.size());
        routes = kApiRoutes;
    }
    for (const Route& route : routes) {
        if (route.method != request.method) continue;
        // The route is copied out, which is cheap: its views point at string literals and stay
        // valid.
        if (auto argument = MatchRoute(route.pattern, path)) return std::pair{route, std::move(*argument)};
    }
    return std::nullopt;
}

std::filesystem::path ServerFolder(const Options& options) {
    return std::filesystem::absolute(options.dataFolder) / "server";
}

// Creates the folders besides naming the file, so it must run before anything opens a file in
// there. The constructor's first call does, for `safekeeping`.
std::filesystem::path PrepareDatabasePath(const Options& options) {
    MakePrivateFolders(ServerFolder(options));
    return ServerFolder(options) / "dawnway.sqlite";
}

std::string EventLogPath(const Options& options) {
    return ServerFolder(options) / "events.sqlite";
}

// A full disk shows up either as a storage error or as a system error from work on files. EDQUOT
// means that the user's quota is spent, even if the disk itself has room.
bool IsDiskFull(const std::exception& error) {
    if (const auto* storage = dynamic_cast<const StorageError*>(&error)) return storage->fault == EStorageFault::Full;
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return system && (system->code().value() == ENOSPC || system->code().value() == EDQUOT);
}

}  // namespace

// Members are initialised in the header's order, and that order matters: `mended` must be computed
// before `db` opens the same file, or the mending would happen beneath an open database. Content
// is loaded before the folders are made.
Backend::Backend(const Options& options, std::string origin)
    : clock(options.clock),
      content(LoadContent(options.contentFolder)),
      site{std::move(origin), ServerFolder(options) / "outbox", options.announce},
      safekeeping(PrepareDatabasePath(options)),
      mended(safekeeping.MendAtStart()),
      db((ServerFolder(options) / "dawnway.sqlite").string()),
      events(EventLogPath(options), {}, options.announce) {
    InitializeSecrets();
    events.Adopt(PrepareDatabasePath(options));  // Before the schema's step that drops the players' old table.
    EnsureSchema(db);
    for (const std::string& note : content.notes) site.announce(note);
    if (mended) site.announce(*mended);
}

// The body runs before any member is destroyed, so the database and `safekeeping` are still there
// to copy with.
Backend::~Backend() {
    KeepCopy();
}

// `BadField` is a `std::runtime_error`, so its handler must stand before the general one;
// otherwise a malformed body would be answered with 500 instead of 400.
Reply Backend::Answer(const Request& request) {
    try {
        return Dispatch(request);
    } catch (const Refusal& refusal) {
        return refusal.ToReply();
    } catch (const BadField& error) {
        return Refusal(400, "BAD_REQUEST", fmt::format("The request was not understood ({}).", error.what())).ToReply();
    } catch (const std::exception& error) {
        // The cause goes to the terminal only; the client gets a general text.
        site.announce(fmt::format("A request failed: {}", error.what()));
        if (IsDiskFull(error)) return Refusal(507, "INSUFFICIENT_STORAGE", kDiskFullText).ToReply();
        return Refusal(500, "INTERNAL_ERROR", "Something went wrong. Please try again.").ToReply();
    }
}

// Reads nothing but the constant tables, so it needs no lock. An unknown address is not bulk.
bool Backend::IsBulk(const Request& request) const {
    const auto found = LookUpRoute(request);
    return found && found->first.logEvents;
}

// A body that is not JSON does not fail at parsing: `ParsedJson` keeps the complaint until `Root`
// is called, so routes that read no body work with an empty one.
Reply Backend::Dispatch(const Request& request) {
    auto found = LookUpRoute(request);
    if (!found) throw NotFound("address");
    const auto& [route, argument] = *found;
    // Before the turn, so that a long body keeps no one but its sender waiting.
    const ParsedJson body(request.body, "body");
    // The turn is given back before the events are stored, so a large batch does not hold up the
    // other requests.
    if (route.logEvents) {
        PlayerId player = 0;
        Millis now = 0;
        Transact([&](const Context& context) {
            player = Authenticate(context, request.bearer);
            now = context.now;
        });
        // `Root` is called after authentication, so a caller with a bad token and a bad body is
        // told about the token.
        return route.logEvents({events, body.Root(), player, now});
    }
    // Filled inside the transaction but returned only after the commit: if that throws, the client
    // never sees this answer.
    Reply reply;
    Transact([&](const Context& context) {
        Call call{context, request, body, argument};
        // Shares the transaction with the route's work, so no other request can change the player
        // between the check and the work.
        if (route.access == EAccess::Player) call.player = Authenticate(context, request.bearer);
        reply = route.answer(call);
    });
    // Runs after the commit, so the copy includes this request's changes, and outside `turn`. A
    // route that threw never gets here.
    if (route.isMilestone) KeepCopy();
    return reply;
}

void Backend::KeepCopy() {
    const std::scoped_lock lock(copying);
    try {
        safekeeping.KeepCopy();
    } catch (const std::exception& error) {
        // The old copy stands, and the answer, already written, stays true.
        site.announce(fmt::format("The database could not be copied: {}", error.what()));
    }
}

// The transaction is declared after the lock and so ends before the next request may start. `work`
// must not call `Transact` again, since `turn` is not recursive.
void Backend::Transact(const std::function<void(const Context&)>& work) {
    const std::scoped_lock lock(turn);
    Transaction transaction(db);
    // The time is read once the turn has come, so waiting does not make it stale. It is rounded
    // down: 1500.9 ms becomes 1500.
    work({db, events, content, site,
          ToMillis(std::chrono::floor<std::chrono::milliseconds>(clock().time_since_epoch()))});
    transaction.Commit();
}

}  // namespace Server
