/*
 * Walks the start-up screens without assuming their order: each round waits for the loading
 * overlay to go, then taps the first known button that can be tapped, until the play button can
 * be.
 */
#include "support/game/HomeWalk.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/Text.h"
#include "framework/ui/Loading.h"
#include "home/HomeServices.h"

namespace {

// Order is priority, with the popups ahead of the screens.
constexpr std::array kTapsOnTheWay{"AgreementPopup/Window/Body/Actions/Accept", "NewsDetailPopup/Window/Close",
                                   "Login/Guest", "Ready/StartGame", "WorldmapScreen/Back"};
constexpr const char* kPlay = "HomeScreen/Play";
/// Longer than the gap between two popups of a series.
constexpr int kQuietFrames = 5;
// Turns a walk that makes no progress into an exception.
constexpr int kMostRounds = 200;

}  // namespace

void HomeWalk::Settle() {
    int quietFrames = 0;
    game.RunUntil([&] {
        // One visible frame starts the count again, so six quiet frames in a row are needed.
        quietFrames = Tovrin::Loading::IsVisible() ? 0 : quietFrames + 1;
        return quietFrames > kQuietFrames;
    });
}

void HomeWalk::ToHome() {
    for (int round = 0; round < kMostRounds; ++round) {
        Settle();
        if (UIDriver::CanTap(kPlay)) return;
        const auto next = std::ranges::find_if(kTapsOnTheWay, UIDriver::CanTap);
        if (next != kTapsOnTheWay.end()) ui.Tap(*next);
    }
    throw std::runtime_error("The home screen was not reached. The screen says: " +
                             Engine::Text::Join(UIDriver::Texts(), " | "));
}

void HomeWalk::ToWorldMap() {
    if (UIDriver::Find("WorldmapScreen")) return;
    ToHome();
    ui.Tap(kPlay);
    ui.Wait("WorldmapScreen");
    Settle();
}

void HomeWalk::GrantAll() {
    game.Backend().GrantAll();
    // Without content held there is nothing to refresh, as the first load comes after the grant
    // anyway.
    if (HomeServices::Config().HeroDatas()) game.Await(HomeServices::Config().LoadDatas(/*forceReload=*/true));
}
