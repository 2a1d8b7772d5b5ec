/*
 * Buys, equips and pays as a guest over HTTP and checks what the server then reports. A package
 * priced in Core is settled by Buy itself, while a cash package only opens a pending payment,
 * which Choose ends by posting a button's value to its checkout page. Package and StatusOf ask the
 * server anew on each call, so they show the state after the last step. The last test runs the
 * server in a child process and kills it amid purchases.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "ServerTest.h"

namespace Server {
namespace {

using testing::HasSubstr;

// Package ids in the server's shop: the first is paid in Core, the other two through a checkout.
constexpr int kHeroPackage = 11;
constexpr int kLimitedCash = 31;
constexpr int kCashWithBonus = 32;

class Shop : public ServerTest {
protected:
    // The result is a snapshot: its userPurchaseCount does not follow later purchases, so tests
    // call this again to see a new count. An unknown id throws and ends the test.
    Json Package(int id) const {
        for (const Json& package : guest.Get("shop-packages?page=1&limit=999")) {
            if (package["id"] == id) return package;
        }
        throw std::out_of_range("no such package");
    }
    std::string StatusOf(const Json& payment) const {
        return guest.Get("commerce/payments/status/" + payment["purchaseId"].get<std::string>())["status"];
    }
    // Sends no token: the checkout URL by itself is enough to end the payment.
    static Answer Choose(const Json& payment, const std::string& choice) {
        return Fetch("POST", payment["checkoutUrl"], "choice=" + choice);
    }

    // Signs in while the fixture is being built, which works because the base constructor has
    // already started the server.
    Client guest = Guest();
};

TEST_F(Shop, ShelvesAreFilteredByTabOrFeature) {
    const std::string all = "shop-packages?page=1&limit=999";
    std::size_t shelved = 0;
    for (const Json& tab : guest.Get("shop-tabs")) {
        for (const Json& package : guest.Get(all + "&tabId=" + tab["id"].dump())) {
            EXPECT_EQ(package["currencyType"], tab["tabCode"] == "core_top_up" ? "usd" : "item");
            ++shelved;
        }
    }
    // A package missing from the tabs, or one shown on two of them, would shift the sum away from
    // the full list's size.
    EXPECT_EQ(shelved, guest.Get(all).size());

    const Json featured = guest.Get(all + "&featured=true");
    EXPECT_FALSE(featured.empty());
    for (const Json& package : featured) EXPECT_EQ(package["isFeatured"], true);
    // Decodes to "1 OR 1", which must be refused as no number and never reach a query.
    EXPECT_EQ(guest.Send("GET", all + "&tabId=1%20OR%201").status, 400);
}

TEST_F(Shop, AHeroCostsItsPriceAndCanThenBeEquipped) {
    const Json package = Package(kHeroPackage);
    // One Core short of the price. The grant of 1 further down then makes it exact, so the
    // purchase leaves 0.
    server->GrantCore(package["currencyValue"].get<int>() - 1);
    EXPECT_EQ(guest.Buy(package).Refusal(), "409 INSUFFICIENT_CORE");
    EXPECT_TRUE(guest.Get("auth/me")["firstPurchaseAt"].is_null());

    server->GrantCore(1);
    guest.Buy(package).Data();
    EXPECT_EQ(guest.Core(), 0);
    EXPECT_EQ(Package(kHeroPackage)["userPurchaseCount"], 1);
    // Buying does not equip: the starting hero stays on until the PUT below.
    EXPECT_EQ(guest.Get("rooster")["equippedHero"]["code"], "H01");

    const Json hero = guest.Get("heroes")["items"].at(1);
    EXPECT_EQ(guest.Send("PUT", "rooster/hero", {{"userHeroId", hero["id"]}}).Data()["equippedHero"], hero);
    EXPECT_EQ(guest.Get("heroes/" + hero["id"].dump()), hero);
    Restart();
    EXPECT_EQ(Guest().Get("rooster")["equippedHero"]["code"], "H02");
}

TEST_F(Shop, GearIsItsOwnersAloneAndIsNotSoldTwice) {
    const Json others = Guest('b').Get("rooster");
    const Json own = guest.Get("rooster");
    EXPECT_EQ(guest.Send("GET", "heroes/" + others["equippedHero"]["id"].dump()).status, 404);
    EXPECT_EQ(guest.Send("PUT", "rooster/hero", {{"userHeroId", others["equippedHero"]["id"]}}).status, 404);
    EXPECT_EQ(guest.Send("PUT", "rooster/weapon", {{"userWeaponId", others["equippedWeapon"]["id"]}}).status, 404);
    // The guest's own hero id is no weapon id, so owning the id is not enough; it must be of the
    // right kind.
    EXPECT_EQ(guest.Send("PUT", "rooster/weapon", {{"userWeaponId", own["equippedHero"]["id"]}}).status, 404);
    EXPECT_EQ(guest.Get("rooster"), own);

    server->GrantAll();
    // Plenty of Core, so the refusal can only come from the limit, which the granted hero has
    // already used up.
    server->GrantCore(10'000);
    EXPECT_EQ(guest.Buy(Package(kHeroPackage)).Refusal(), "409 PURCHASE_LIMIT_REACHED");
    const Json weapon = guest.Get("weapons")["items"].at(3);
    EXPECT_EQ(guest.Send("PUT", "rooster/weapon", {{"userWeaponId", weapon["id"]}}).Data()["equippedWeapon"], weapon);
}

TEST_F(Shop, ParallelPurchasesOfALimitedPackageSucceedOnce) {
    server->GrantCore(100'000);
    const Json package = Package(kHeroPackage);
    // One racer gets the hero and the other 31 are refused; the balance then shows that the price
    // was taken once.
    EXPECT_EQ(Race([&] { return guest.Buy(package); }), (std::map<int, int>{{200, 1}, {409, 31}}));
    EXPECT_EQ(guest.Core(), 100'000 - package["currencyValue"].get<int>());
}

TEST_F(Shop, APackageIsSoldOnlyInItsOwnCurrency) {
    server->GrantCore(100);
    EXPECT_EQ(guest.Send("POST", "shop-packages/purchase", {{"shopPackageId", kCashWithBonus}}).Refusal(),
              "400 WRONG_CURRENCY");
    EXPECT_EQ(guest.Send("POST", "commerce/payments/purchase-with-usd", {{"shopPackageId", kHeroPackage}}).status, 400);
    EXPECT_EQ(guest.Send("POST", "shop-packages/purchase", {{"shopPackageId", 999}}).status, 404);
    EXPECT_EQ(guest.Core(), 100);
}

TEST_F(Shop, EachCheckoutButtonEndsThePaymentForGoodAndLinksBack) {
    // The button's value, the word in the link back to the game, and the status that the API
    // reports. "pay" comes last because each round starts by expecting 0 Core, which also proves
    // that the failed and cancelled rounds granted nothing.
    const std::array<std::string, 3> endings[] = {
        {"fail", "failed", "failed"}, {"cancel", "cancelled", "cancelled"}, {"pay", "success", "completed"}};
    for (const auto& [choice, inLink, status] : endings) {
        EXPECT_EQ(guest.Core(), 0);
        const Json payment = guest.Buy(Package(kCashWithBonus)).Data();
        const std::string page = Fetch("GET", payment["checkoutUrl"]).text;
        EXPECT_THAT(page, HasSubstr("No money is taken"));
        EXPECT_THAT(page, HasSubstr("name=\"choice\" value=\"" + choice + "\""));
        EXPECT_EQ(StatusOf(payment), "pending");

        // The link stands in an HTML page, hence "&amp;" between its parameters.
        EXPECT_THAT(Choose(payment, choice).text,
                    HasSubstr("lumbrixdawnway://payment?action=payment_result&amp;status=" + inLink +
                              "&amp;purchaseId=" + payment["purchaseId"].get<std::string>()));
        // Presses a contrary button on the finished payment; the status must stay as it was.
        Choose(payment, choice == "pay" ? "cancel" : "pay");
        EXPECT_EQ(StatusOf(payment), status);
    }
    EXPECT_GT(guest.Core(), 0);
}

TEST_F(Shop, APaymentGrantsOnceAndOnlyTheFirstHasTheBonus) {
    const Json package = Package(kCashWithBonus);
    const Json first = guest.Buy(package).Data();
    // 32 clicks on one payment at once. From a balance of 0 they may grant the package's Core and
    // the bonus a single time.
    Race([&] { return Choose(first, "pay"); });
    const int withBonus = guest.Core();

    const Json second = guest.Buy(package).Data();
    EXPECT_THAT(server->PendingPayments(), testing::ElementsAre(second["purchaseId"]));
    EXPECT_TRUE(server->SettlePayment(second["purchaseId"], EPaymentStatus::Completed));
    EXPECT_FALSE(server->SettlePayment(second["purchaseId"], EPaymentStatus::Completed));
    // With a grant of g and a bonus of b, the first payment gives g + b and the second g. Had the
    // race granted g twice, the right side would be 2g and the check would fail.
    EXPECT_EQ(guest.Core() - withBonus, withBonus - package["firstPurchaseCoreBonus"].get<int>());
    EXPECT_EQ(Package(kCashWithBonus)["userPurchaseCount"], 2);
}

TEST_F(Shop, CheckoutsCannotBeGuessedDoubledOrKept) {
    const Json first = guest.Buy(Package(kLimitedCash)).Data();
    // Allowed because the first payment is still open: the limit counts again when a payment is
    // completed, so paying the first makes the second fail below.
    const Json second = guest.Buy(Package(kLimitedCash)).Data();
    const Json forgotten = guest.Buy(Package(kCashWithBonus)).Data();
    const std::string id = first["purchaseId"];
    // The purchase id appears in the link back and in status routes, so it must not open the
    // checkout by itself.
    EXPECT_EQ(Fetch("POST", server->IdentityUrl() + "/checkout/" + id, "choice=pay").status, 404);
    EXPECT_EQ(Guest('b').Send("GET", "commerce/payments/status/" + id).status, 404);
    EXPECT_EQ(Choose(first, "steal").status, 400);

    Choose(first, "pay");
    const int balance = guest.Core();
    Choose(second, "pay");
    EXPECT_EQ(StatusOf(second), "failed");
    // After half an hour an open payment has lapsed, and paying it then yields "cancelled" and no
    // Core.
    Advance(std::chrono::minutes(30));
    Choose(forgotten, "pay");
    EXPECT_EQ(StatusOf(forgotten), "cancelled");
    EXPECT_EQ(guest.Core(), balance);
}

/// A server in a child process, to be killed.
class DoomedServer {
public:
    // Call this with the fixture's server stopped: both would use the same folder, and fork
    // carries only the calling thread into the child.
    explicit DoomedServer(const Options& options) {
        int ends[2];
        if (pipe(ends) != 0 || (child = fork()) < 0) throw std::runtime_error("cannot fork");
        if (child == 0) Serve(options, ends[1]);
        // Once the parent's write end is closed, a child that dies before writing ends the read
        // below instead of leaving it blocked.
        close(ends[1]);
        // Blocks until the child is serving and has sent its URL, then trims the 128-byte buffer
        // to the bytes received. A failed read gives an empty URL.
        apiUrl.resize(static_cast<std::size_t>(std::max<ssize_t>(0, read(ends[0], apiUrl.data(), apiUrl.size()))));
        close(ends[0]);
    }
    ~DoomedServer() {
        // A second kill is harmless, since the pid stays reserved until waitpid collects the
        // child. Waiting also makes sure that the folder is free for the next server.
        Kill();
        waitpid(child, nullptr, 0);
    }

    void Kill() const { kill(child, SIGKILL); }

    std::string apiUrl = std::string(128, ' ');

private:
    // Never returns into the child's copy of the test runner: noexcept turns an exception into
    // termination, and _exit skips the runner's exit handlers. The sleep bounds the child's life
    // should nobody kill it.
    [[noreturn]] static void Serve(const Options& options, int pipe) noexcept {
        const LocalServer server(options);
        if (write(pipe, server.ApiUrl().data(), server.ApiUrl().size()) > 0) sleep(120);
        _exit(1);
    }

    pid_t child = 0;
};

TEST_F(Shop, AKillInMidWriteLosesNoAcknowledgedPurchase) {
    constexpr int kBuyers = 4;
    const Json package = Package(kCashWithBonus);
    // Uses up the first-purchase bonus, so that later purchases are worth the same amount, `each`.
    Choose(guest.Buy(package).Data(), "pay");
    const int start = guest.Core();
    const int each = start - package["firstPurchaseCoreBonus"].get<int>();
    server.reset();

    std::atomic<int> acknowledged = 0;
    {
        const DoomedServer doomed(options);
        const Client buyer{doomed.apiUrl, guest.token};
        const auto buyUntilKilled = [&] {
            for (;;) {
                const Answer payment = buyer.Buy(package);
                if (payment.status != 200 || Choose(payment.Data(), "pay").status != 200) return;
                // The atomic increment lets exactly one thread see 20. The others go on until a
                // request fails.
                if (++acknowledged == 20) doomed.Kill();
            }
        };
        // Declared after `doomed`, so the threads are joined before it is destroyed.
        std::vector<std::jthread> buyers(kBuyers);
        for (auto& thread : buyers) thread = std::jthread(buyUntilKilled);
    }

    Restart();
    guest = Guest();
    const int kept = Package(kCashWithBonus)["userPurchaseCount"].get<int>() - 1;
    EXPECT_GE(acknowledged, 20);
    EXPECT_GE(kept, acknowledged);
    // Each buyer has at most one payment under way at the kill, which may be stored without its
    // reply arriving. With 21 acknowledged, 21 to 25 may be kept, and the Core must match that
    // very number.
    EXPECT_LE(kept, acknowledged + kBuyers);
    EXPECT_EQ(guest.Core(), start + kept * each) << "a purchase was half written";
}

}  // namespace
}  // namespace Server
