/// The selected stage's leaderboard: fetched in the background for the player's rank, and again for its panel.
#include "engine/core/Shared.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/UIButtonBase.h"
#include "home/HomeServices.h"
#include "home/worldmap/MapDetailUI.h"
#include "home/worldmap/MapLeaderboardUI.h"
#include "home/worldmap/WorldmapScreen.h"

using namespace Engine;
using namespace HomeServices;

Task<> WorldmapScreen::OnLeaderboardButtonClicked() {
    CancelLeaderboardRequest();
    ShowLeaderboardPanel(true);
    const int mapId = currentMapItem->id;
    if (!co_await LoadLeaderboardAsync(mapId, leaderboardCts.Token())) co_return;
    leaderboardUI->Initialize(leaderboard, mapProgress->GetProgressByMapId(mapId)).Forget();
}

void WorldmapScreen::OnDismissButtonClicked() {
    if (leaderboardUI->GetNode()->IsSwitchedOn()) ShowLeaderboardPanel(false);
}

void WorldmapScreen::ShowLeaderboardPanel(bool shown) {
    const bool wasShown = leaderboardUI->GetNode()->IsSwitchedOn();
    mapDetailUI->GetNode()->SetActive(!shown);
    leaderboardUI->GetNode()->SetActive(shown);
    dismissButton->GetNode()->SetActive(shown);
    // This screen has the arrows, so it moves the focus into the panel and back out to what opened it itself.
    if (shown != wasShown && Shared<UISystem>().IsFocusRingShown()) {
        (shown ? leaderboardCloseButton : leaderboardButton)->Select();
    }
}

Task<> WorldmapScreen::FetchRankInBackground(int mapId, CancellationToken token) {
    if (co_await LoadLeaderboardAsync(mapId, std::move(token))) mapDetailUI->UpdateRankUI(leaderboard->currentRank);
}

Task<bool> WorldmapScreen::LoadLeaderboardAsync(int mapId, CancellationToken token) {
    const auto reply = co_await UnlessUnreadable(
        Api().GetAsync<LeaderboardResponse>(APIDefines::Format(APIDefines::MAPS_LEADERBOARD_API, mapId)));
    if (token.IsCancelled()) co_return false;
    if (!reply || !reply->data) {
        Log::Error("Leaderboard API returned empty data for map {}", mapId);
        co_return false;
    }
    leaderboard = reply->data;
    co_return true;
}
