/*
 * Lists the shop's tabs and packages and sells packages for Core. A purchase first passes
 * RequestedPackage, which settles that the package exists, its currency and its limit; then the
 * price is taken, and DeliverPackage records the purchase and hands over the contents. The
 * purchases table ties these together: delivery adds to it, and TimesBought counts it for both the
 * listing and the limit.
 */
#include "server/routes/Shop.h"

#include "server/common/Text.h"
#include "server/routes/Players.h"
#include "server/routes/Roster.h"

namespace Server {
namespace {

/// A hero or weapon that came some other way counts as bought, so that it is never sold to its owner.
std::int64_t TimesBought(const Context& context, PlayerId player, const Package& package) {
    const auto isOwned = [&](std::size_t index) { return OwnsGear(context, player, context.content.gear[index]); };
    // Returning the limit itself makes the comparison in IsSoldOut come out as sold out: with a
    // limit of 1 and a hero owned from the start, 1 >= 1 holds without any purchase. A package
    // that also holds Core, or a piece still lacking, is judged by its recorded purchases.
    if (package.core == 0 && std::ranges::all_of(package.gear, isOwned)) return package.limit;
    return context.db
        .One("SELECT count(*) AS times FROM purchases WHERE player = ? AND package = ?", player, package.id)
        .Int("times");
}

Json PackageRecord(const Call& call, const Package& package) {
    return {{"id", package.id},
            {"name", package.name},
            {"thumbnail", call.PictureUrl(package.picture)},
            {"tabId", package.tabId},
            {"isFeatured", package.isFeatured},
            {"isActive", true},
            {"firstPurchaseCoreBonus", package.firstPurchaseBonus},
            {"purchaseLimit", package.limit},
            {"userPurchaseCount", TimesBought(call, call.player, package)},
            {"currencyType", package.isCash ? "usd" : "item"},
            {"currencyValue", package.price}};
}

std::optional<int> TabFilter(const Request& request) {
    const auto text = request.query.find("tabId");
    if (text == request.query.end()) return std::nullopt;
    const auto id = ParseInt(text->second);
    if (!id) throw BadField("tabId: must be a whole number");
    return id;
}

}  // namespace

Reply ListShopTabs(Call& call) {
    return Success(call.content.shopTabs);
}

Reply ListPackages(Call& call) {
    const auto tab = TabFilter(call.request);
    const auto featured = call.request.query.find("featured");
    // Only the exact text "true" filters; any other value lists packages as if the parameter were
    // absent.
    const bool onlyFeatured = featured != call.request.query.end() && featured->second == "true";

    Json packages = Json::array();
    for (const Package& package : call.content.packages) {
        if ((tab && package.tabId != *tab) || (onlyFeatured && !package.isFeatured)) continue;
        packages.push_back(PackageRecord(call, package));
    }
    return Success(packages);
}

Reply BuyWithCore(Call& call) {
    const Package& package = RequestedPackage(call, false);
    // The balance is tested and lowered in one statement, so it cannot change in between or fall
    // below zero. With 500 Core and a price of 300, the first purchase leaves 200; a second
    // matches no row, returns nothing and is refused with the 200 untouched.
    if (!call.db.First("UPDATE players SET core = core - ?1 WHERE id = ?2 AND core >= ?1 RETURNING id",
                       static_cast<std::int64_t>(package.price), call.player)) {
        throw Refusal(409, "INSUFFICIENT_CORE", "You do not have enough Core.");
    }
    DeliverPackage(call, call.player, package);
    return Success();
}

const Package& RequestedPackage(Call& call, bool forCash) {
    const Package* package = FindById(call.content.packages, call.Body()["shopPackageId"].Integer());
    if (!package) throw NotFound("package");
    if (package->isCash != forCash) throw Refusal(400, "WRONG_CURRENCY", "This package is not sold in that currency.");
    if (IsSoldOut(call, call.player, *package)) {
        throw Refusal(409, "PURCHASE_LIMIT_REACHED", "You cannot buy this package again.");
    }
    return *package;
}

bool IsSoldOut(const Context& context, PlayerId player, const Package& package) {
    // A limit of 0 means that the package can be bought without end.
    return package.limit > 0 && TimesBought(context, player, package) >= package.limit;
}

void DeliverPackage(const Context& context, PlayerId player, const Package& package) {
    // Gives a row only while the date is still null, so the bonus goes with the player's first
    // purchase of any package, not the first of each. With 100 Core and a bonus of 50, that
    // delivery adds 150 and a later one 100.
    const auto first = context.db.First(
        "UPDATE players SET first_purchase_at = ? WHERE id = ? AND first_purchase_at IS NULL RETURNING id", context.now,
        player);
    context.db.Run("INSERT INTO purchases VALUES (?, ?, ?)", player, package.id, context.now);
    AddCore(context, player, std::int64_t{package.core} + (first ? package.firstPurchaseBonus : 0));
    for (const std::size_t index : package.gear) GiveGear(context, player, context.content.gear[index]);
}

}  // namespace Server
