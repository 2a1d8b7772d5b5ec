/*
 * Fills a leaderboard panel from one fetched board and the player's progress on that stage.
 * Initialize hides all rows, hands the entries to the row components, which write their texts at
 * once, and gathers their icon loads into the returned task. The player's own row has two sources:
 * the board's entry when there is a rank, otherwise the progress record.
 */
#include "home/worldmap/MapLeaderboardUI.h"

#include <algorithm>

#include "backend/records/ProgressRecords.h"
#include "engine/scene/Registration.h"
#include "home/worldmap/PlayerLeaderboardUI.h"

ENGINE_COMPONENT(MapLeaderboardUI);

using namespace Engine;

namespace {

/// A player ranked up to here is marked in the list, and needs no row of their own.
constexpr int kListedRanks = 10;

}  // namespace

void MapLeaderboardUI::Describe(Fields<MapLeaderboardUI>& fields) {
    fields.Add("topPlayer", &MapLeaderboardUI::topPlayer)
        .Add("playerLeaderboards", &MapLeaderboardUI::playerLeaderboards)
        .Add("myPlayer", &MapLeaderboardUI::myPlayer)
        .Add("emptyObject", &MapLeaderboardUI::emptyObject);
}

// Every row is written before the first wait, so that a slow icon cannot let an older board overwrite a newer one.
Task<> MapLeaderboardUI::Initialize(RecordPtr<LeaderboardData> leaderboardData, RecordPtr<MapProgress> myProgress) {
    // Returns before Clear, so rows already on show stay as they are.
    if (!leaderboardData) return Task<>::Done();
    Clear();
    const auto& items = leaderboardData->items;
    const int myRank = leaderboardData->currentRank;
    const bool isUnlocked = myProgress && myProgress->progress && myProgress->progress->unlockEndlessMode;

    std::vector<Task<>> icons;
    const auto fill = [&](const Ref<PlayerLeaderboardUI>& row, const RecordPtr<LeaderboardItem>& item, bool isMe) {
        row->GetNode()->SetActive(true);
        icons.push_back(row->Initialize(item, isMe, isUnlocked));
    };
    // The leader appears twice: here and as the first of the ranked rows.
    if (!items.empty()) fill(topPlayer, items.front(), myRank == 1);
    // With 7 entries and 10 rows, the last three stay hidden by Clear.
    const int rows = static_cast<int>(std::min(items.size(), playerLeaderboards.size()));
    // Ranks count from 1 and rows from 0, so rank 3 marks index 2.
    for (int index = 0; index < rows; ++index) fill(playerLeaderboards[index], items[index], myRank == index + 1);

    if (myRank > 0) {
        // Rank 4 is filled but stays hidden through its parent; rank 11 is shown.
        ShowOwnRow(myRank > kListedRanks);
        fill(myPlayer, leaderboardData->currentRankData, /*isMe=*/true);
    } else if (myProgress) {
        ShowOwnRow(true);
        myPlayer->ShowMyProgressWithoutRank(myProgress).Forget();
    }
    return WhenAll(std::move(icons));
}

void MapLeaderboardUI::Clear() {
    topPlayer->GetNode()->SetActive(false);
    for (const auto& row : playerLeaderboards) row->GetNode()->SetActive(false);
    ShowOwnRow(false);
}

void MapLeaderboardUI::ShowOwnRow(bool shown) {
    myPlayer->GetNode()->Parent()->SetActive(shown);
    emptyObject->SetActive(shown);
}
