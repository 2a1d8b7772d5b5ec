/*
 * Signs a player in against the local backend, grants what the test asked for, and then drives the
 * interface by taps, running frames after each tap until the screen has settled. The two free
 * functions at the end do the same for any GameHarness, each with a UIDriver of its own.
 */
#include "support/game/MenuHarness.h"

#include <nlohmann/json.hpp>

#include "analytics/core/AnalyticsCore.h"
#include "analytics/driver/Analytics.h"
#include "backend/account/ReloadPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "support/game/HomeWalk.h"

MenuHarness::MenuHarness(Player player) {
    player.isGuest ? SignInAsGuest() : SignInWithCode(kEmail);
    if (player.ownsEverything) Backend().GrantAll();
    if (player.core > 0) Backend().GrantCore(player.core);
    // The grants are made on the backend, so the reload comes after them to bring them into the
    // client's profile.
    Await(ReloadPlayer());
}

void MenuHarness::Settle() {
    HomeWalk(*this).Settle();
}

void MenuHarness::Tap(std::string_view target) {
    ui.Tap(target);
    Settle();
}

void MenuHarness::ScriptData(std::string method, std::string route, std::string_view data) {
    // Doubled braces are literal ones to fmt. The data goes in unquoted and unchecked, so it has
    // to be valid JSON already: [] gives "data":[].
    const std::string body = fmt::format(R"({{"statusCode":200,"success":true,"data":{}}})", data);
    Script(std::move(method), std::move(route), 200, body);
}

std::string MenuHarness::TextOf(std::string_view target) {
    const auto node = UIDriver::Find(target);
    return node ? node->GetComponent<Engine::Label>()->ShownText() : "";
}

std::vector<std::string> MenuHarness::Tracked(std::string_view eventName) {
    const auto saved = nlohmann::json::parse(Analytics::Core()->SaveToJson());
    std::vector<std::string> found;
    for (const auto& event : saved.at("events")) {
        if (event.at("event_name") == eventName) found.push_back(event.at("properties").dump());
    }
    return found;
}

void EnterEmailAndCode(GameHarness& game, const std::string& email) {
    UIDriver ui(game);
    ui.WaitAndTap("EmailStep/Email");
    ui.Type(email);
    ui.Tap("Send code");
    ui.WaitAndTap("CodeStep/Code");
    ui.Type(game.Backend().LastSignInCode(email));
    ui.Tap("Verify");
    HomeWalk(game).Settle();
}

void TapBuy(GameHarness& game, std::string_view packageName) {
    UIDriver ui(game);
    // Several cards can have a "Buy" node, so the search starts from the parent of the package's
    // name.
    const auto button = ui.Wait(packageName)->Parent()->Find("Buy");
    ui.TapAt(Engine::Rect::Of(button)->ScreenArea().Center());
    HomeWalk(game).Settle();
}
