/*
 * Writes one leaderboard row, either from a board entry or from the player's own progress when
 * they have no rank. Both ways go through ShowPlayer for the name, kills, colours and background,
 * and then set the rank text. The icon load comes last, so the texts never wait for it. The
 * background depends on the mode held in the shared GameData at the moment the row is filled.
 */
#include "home/worldmap/PlayerLeaderboardUI.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/ImageLazyLoader.h"
#include "home/HomeServices.h"

ENGINE_COMPONENT(PlayerLeaderboardUI);

using namespace Engine;
using HomeServices::GameData;

namespace {

/// The icons before this one are medals. It is blank, and the rank is written on it.
constexpr int kPlainIcon = 4;

}  // namespace

void PlayerLeaderboardUI::Describe(Fields<PlayerLeaderboardUI>& fields) {
    fields.Add("playerNameText", &PlayerLeaderboardUI::playerNameText)
        .Add("killCountText", &PlayerLeaderboardUI::killCountText)
        .Add("rankText", &PlayerLeaderboardUI::rankText)
        .Add("rankIconLoader", &PlayerLeaderboardUI::rankIconLoader)
        .Add("highlightBackground", &PlayerLeaderboardUI::highlightBackground)
        .Add("softDisabledBackground", &PlayerLeaderboardUI::softDisabledBackground)
        .Add("disabledBackground", &PlayerLeaderboardUI::disabledBackground)
        .Add("meColor", &PlayerLeaderboardUI::meColor)
        .Add("otherColor", &PlayerLeaderboardUI::otherColor);
}

Task<> PlayerLeaderboardUI::Initialize(RecordPtr<LeaderboardItem> leaderboardItem, bool isMe, bool isUnlocked) {
    if (!leaderboardItem) {
        // Passing isMe as false switches all three backgrounds off, whatever the row showed
        // before.
        ShowPlayer("", 0, /*isMe=*/false, /*isUnlocked=*/false);
        ShowRank("");
        if (rankIconLoader) co_await rankIconLoader->Load("");
        co_return;
    }

    const LeaderboardItem& item = *leaderboardItem;
    // An entry without a user still gets its number: userId 7 gives "#7 " with no name after it.
    ShowPlayer(fmt::format("#{} {}", item.userId, item.user ? item.user->username : ""), item.killCount, isMe,
               isUnlocked);
    // Rank 2 gets no text and icon 2, while rank 12 gets the text "12" on icon 4. A row without an
    // icon loader leaves its rank text untouched.
    if (rankIconLoader) ShowRank(item.rank < kPlainIcon ? "" : std::to_string(item.rank));
    co_await LoadRankIcon(std::min(item.rank, kPlainIcon));
}

// The record itself must not be null, which MapLeaderboardUI checks before calling; only its
// detail may be missing, and then a default one stands in.
Task<> PlayerLeaderboardUI::ShowMyProgressWithoutRank(RecordPtr<MapProgress> progressData) {
    const auto& me = GameData().UserData;
    const MapProgressDetail progress = progressData->progress ? *progressData->progress : MapProgressDetail();
    ShowPlayer(fmt::format("#{} {}", me->code, me->username), progress.killCount, /*isMe=*/true,
               progress.unlockEndlessMode);
    ShowRank("<size=36>-</size>");
    co_await LoadRankIcon(kPlainIcon);
}

void PlayerLeaderboardUI::ShowPlayer(const std::string& tag, int killCount, bool isMe, bool isUnlocked) {
    // The own row's backgrounds are light and the others' dark, so both texts change their colour.
    const Color color = isMe ? meColor : otherColor;
    if (playerNameText) {
        // Names are chosen by players, so markup typed into one is shown as plain characters.
        playerNameText->SetRich(false);
        playerNameText->SetText(tag);
        playerNameText->SetColor(color);
    }
    if (killCountText) {
        killCountText->SetText(StringUtil::FormatNumberWithComma(killCount));
        killCountText->SetColor(color);
    }
    UpdateMeBackgroundState(isMe, isUnlocked);
}

void PlayerLeaderboardUI::ShowRank(const std::string& text) {
    if (rankText) rankText->SetText(text);
}

Task<> PlayerLeaderboardUI::LoadRankIcon(int icon) {
    if (rankIconLoader) co_await rankIconLoader->Load(fmt::format("Icon/Rank/{}", icon));
}

// At most one background is on. Another player's row has none, a locked stage gives the disabled
// one in either mode, and only an unlocked stage looks at the mode.
void PlayerLeaderboardUI::UpdateMeBackgroundState(bool isMe, bool isUnlocked) {
    const bool isEndless = GameData().SelectedGameMode == Orbisvale::EGameMode::Endless;
    if (highlightBackground) highlightBackground->SetActive(isMe && isUnlocked && isEndless);
    if (softDisabledBackground) softDisabledBackground->SetActive(isMe && isUnlocked && !isEndless);
    if (disabledBackground) disabledBackground->SetActive(isMe && !isUnlocked);
}
