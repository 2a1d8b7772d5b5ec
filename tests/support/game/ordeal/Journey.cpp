/*
 * Plays the game through its own controls towards one goal after another. Reach waits for a quiet
 * screen, tests the goal and lets Act make one move that suits what the screen shows, until the
 * goal is met. Purchases and battles are judged by the server's database and places by what can be
 * tapped, so a lost reply or a restart costs repeated moves and not the thread. Only hasChosenTab
 * is carried from one move to the next, and the allowance in restartsLeft is shared by all the
 * goals of one Journey.
 */
#include "support/game/ordeal/Journey.h"

#include "content/session/GameDataService.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "support/game/Autoplayer.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using Orbisvale::BattleController;

namespace {

constexpr const char* kEmail = "ann@example.com";
constexpr float kCodeCooldownSeconds = 61;
constexpr int kMostActsForAGoal = 40;
constexpr int kCoreFromBattle = 7;

struct Package {
    const char* tab;
    const char* name;
    /// What it does to the balance.
    int core;
};
/// It can be bought any number of times, so the server would not refuse it twice. With the first purchase's bonus.
constexpr Package kTopUp{"Tabs/Tab3", "300 Core", 400};
constexpr Package kWeapon{"Tabs/Tab2", "Galewing", -250};

// Recorded reads the column "n", so each query has to give its result that name.
constexpr Server::Sql kPurchases = "SELECT count(*) AS n FROM purchases";
constexpr Server::Sql kCore = "SELECT sum(core) AS n FROM players";

int ShownCore() {
    return BattleController::GameData().CoreBalance();
}

}  // namespace

void Journey::Walk() {
    // BuyCore has to come before BuyWeapon: both only count purchases, and the second goal is met
    // by two of whatever kind.
    for (const EGoal goal : {EGoal::BuyCore, EGoal::BuyWeapon, EGoal::EndBattle, EGoal::Home}) Reach(goal);
    game.QuitAndRestart();
    Reach(EGoal::Home);
}

void Journey::CheckNothingLostOrDoubled() {
    // From here on every request is served, so what the check finds comes from the earlier
    // sabotage and not from a new one.
    game.saboteur = {};
    game.QuitAndRestart();
    Reach(EGoal::Home);

    const auto expect = [&](const char* what, int found, int wanted) {
        if (found != wanted) game.Fail(fmt::format("{}: {}, and not {}", what, found, wanted));
    };
    expect("Players", game.Recorded("SELECT count(*) AS n FROM players"), 1);
    expect("Purchases", game.Recorded(kPurchases), 2);
    // 400 - 250 + 7 = 157: one top-up, one weapon and one battle's reward, each counted once.
    expect("Core on the server", game.Recorded(kCore), kTopUp.core + kWeapon.core + kCoreFromBattle);
    expect("Core in the game", ShownCore(), game.Recorded(kCore));
}

void Journey::Reach(EGoal goal) {
    for (int acts = 0;; ++acts) {
        game.AwaitPlayersTurn();
        if (IsReached(goal)) return;
        if (acts < kMostActsForAGoal) {
            Act(goal);
            continue;
        }
        // The allowance is tested before it is lowered: with 0 the first impasse fails, with 1 the
        // game restarts once and the second impasse fails.
        if (restartsLeft-- <= 0) game.Fail(fmt::format("The player gets no nearer to {}", EnumName(goal)));
        game.QuitAndRestart();
        acts = 0;
    }
}

bool Journey::IsReached(EGoal goal) {
    switch (goal) {
        case EGoal::InShop: return UIDriver::CanTap("ShopScreen/Back");
        // At least one, not exactly one: a doubled purchase still ends the goal and is left for
        // CheckNothingLostOrDoubled to report.
        case EGoal::BuyCore: return game.Recorded(kPurchases) >= 1;
        case EGoal::BuyWeapon: return game.Recorded(kPurchases) >= 2;
        case EGoal::InBattle: return UIDriver::CanTap("Pause");
        case EGoal::EndBattle:
            return game.Recorded("SELECT count(*) AS n FROM battles WHERE status = 'completed'") >= 1;
        case EGoal::Home: break;
    }
    return UIDriver::CanTap("HomeScreen/Play");
}

void Journey::Act(EGoal goal) {
    if (game.App().IsQuitRequested()) return game.QuitAndRestart();
    // Windows and sign-in come before anything else, since they may lie over the shop, the battle
    // or the home screen.
    if (ClearTheWay() || SignIn()) return;
    if (UIDriver::CanTap("Pause")) return Fight();

    // Leans on the order of EGoal: the shop's goals stand first, up to BuyWeapon.
    const bool isShopping = goal <= EGoal::BuyWeapon;
    if (isShopping && UIDriver::CanTap("ShopScreen/Back")) return Shop(goal);
    hasChosenTab = false;
    if (isShopping && TapFirstOf({"Menu/Shop"})) return;
    if (!isShopping && goal != EGoal::Home && TapFirstOf({"Deploy", "HomeScreen/Play"})) return;
    // Also the whole way to Home. If there is no Back either, the move is spent and Reach counts
    // it.
    TapFirstOf({"Back"});
}

bool Journey::ClearTheWay() {
    // The order is a preference: a window that offers both Close and Yes is closed, not confirmed.
    return TapFirstOf({"Window/Actions/Close", "Window/Actions/Yes", "Window/Actions/Home", "Window/Actions/Resume",
                       "AgreementPopup/Window/Body/Actions/Accept", "NewsDetailPopup/Window/Close", "Ready/StartGame",
                       "Card1"});
}

bool Journey::SignIn() {
    if (UIDriver::CanTap("Login/Guest")) {
        ++signIns;
        // SQL's count(account) skips nulls, so this holds only once a player has an account. From
        // then on the account is used, as another guest could become a second player.
        const bool isLinked = game.Recorded("SELECT count(account) AS n FROM players") > 0;
        game.ui.Tap(isLinked ? "Login/Account" : "Login/Guest");
        return true;
    }
    if (!UIDriver::CanTap("EmailStep/Email")) return TapFirstOf({"OrbisvaleLoginPopup/Window/Close"});

    const auto submit = [&](const std::string& text) {
        // Selects what an earlier try left in the field, so that the text replaces it.
        game.ui.Key({.key = EKey::A, .control = true});
        game.ui.Type(text);
        game.ui.Key(EKey::Enter);
        game.AwaitPlayersTurn();
    };
    game.SkipCalendar(kCodeCooldownSeconds);
    game.ui.Tap("EmailStep/Email");
    submit(kEmail);
    // The code step may fail to appear when a reply was lost. The move counts as made all the
    // same, and the next one starts from whatever is shown.
    if (UIDriver::CanTap("CodeStep/Code")) submit(game.Backend().LastSignInCode(kEmail));
    return true;
}

void Journey::Shop(EGoal goal) {
    const Package& package = goal == EGoal::BuyCore ? kTopUp : kWeapon;
    // The game asks for the balance after a purchase, after a battle and when it starts, and at no other time.
    if (ShownCore() != game.Recorded(kCore)) return game.QuitAndRestart();

    // Takes two moves: the first chooses the tab and returns, so that Reach waits for the screen
    // to settle, and the second looks for the package.
    if (!std::exchange(hasChosenTab, true)) {
        if (UIDriver::CanTap(package.tab)) game.ui.Tap(package.tab);
        return;
    }
    hasChosenTab = false;
    const Ref<Node> name = UIDriver::Find(package.name);
    const Ref<Node> buy = name ? name->Parent()->Find("Buy") : nullptr;
    const auto controls = Ordeal::ReachableControls();
    const auto button = std::ranges::find(controls, buy, &ShownNode::node);
    // An unknown name, a name without a Buy beside it and a button out of reach all end here, and
    // the next visit begins afresh.
    if (button == controls.end()) return game.ui.Tap("ShopScreen/Back");

    // Checkouts from earlier tries may still be pending. If one was open before and two are now,
    // the last is new; if there is still one, this purchase opened none and nothing is to be
    // settled.
    const std::size_t openCheckouts = game.Backend().PendingPayments().size();
    game.ui.TapAt(button->area.Center());
    game.AwaitPlayersTurn();
    TapFirstOf({"Window/Actions/Yes"});
    game.AwaitPlayersTurn();

    const std::vector<std::string> checkouts = game.Backend().PendingPayments();
    if (checkouts.size() <= openCheckouts) return;
    game.App().SetFocused(false);
    // Settled before the link is raised, so that a game that asks about the purchase on the link
    // finds it completed.
    game.Backend().SettlePayment(checkouts.back(), Server::EPaymentStatus::Completed);
    game.App().deepLinkActivated.Raise("lumbrixdawnway://shop?action=payment_result&status=success&purchaseId=" +
                                       checkouts.back());
    game.App().SetFocused(true);
}

void Journey::Fight() {
    if (battleSeconds > 0) Autoplayer(game).Play(battleSeconds);
    // The fight may have ended, or a window may have covered it. The next move deals with either.
    if (!BattleController::Instance() || !UIDriver::CanTap("Pause")) return;
    // Set rather than added, and before the hero dies, so that the battle ends with exactly the 7
    // that the final sum expects, however long it was played.
    BattleController::GameData().ArtifactCore = kCoreFromBattle;
    BattleHarness::Kill(BattleHarness::Hero());
    game.RunUntil([] { return !UIDriver::CanTap("Pause"); }, 5);
}

bool Journey::TapFirstOf(std::initializer_list<const char*> targets) {
    const auto found = std::ranges::find_if(targets, UIDriver::CanTap);
    if (found != targets.end()) game.ui.Tap(*found);
    return found != targets.end();
}
