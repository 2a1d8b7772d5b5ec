/// One row of a leaderboard. Each of its labels, backgrounds and its icon is optional.
#pragma once

#include <string>

#include "backend/records/RecordPtr.h"
#include "engine/scene/Component.h"

struct LeaderboardItem;
struct MapProgress;
namespace Engine {
class Label;
}
namespace Tovrin {
class ImageLazyLoader;
}

class PlayerLeaderboardUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<PlayerLeaderboardUI>& fields);

    // Both write the row at once and are done when its icon has loaded; a newer icon cancels an older one.
    /// `isUnlocked` is whether the player has the stage's endless mode.
    Engine::Task<> Initialize(RecordPtr<LeaderboardItem> leaderboardItem, bool isMe, bool isUnlocked);
    Engine::Task<> ShowMyProgressWithoutRank(RecordPtr<MapProgress> progressData);

private:
    void ShowPlayer(const std::string& tag, int killCount, bool isMe, bool isUnlocked);
    void ShowRank(const std::string& text);
    Engine::Task<> LoadRankIcon(int icon);
    void UpdateMeBackgroundState(bool isMe, bool isUnlocked);

    Engine::Ref<Engine::Label> playerNameText;
    Engine::Ref<Engine::Label> killCountText;
    Engine::Ref<Engine::Label> rankText;
    Engine::Ref<Tovrin::ImageLazyLoader> rankIconLoader;
    // The player's own row: with endless chosen, with endless unlocked, and without it.
    Engine::Ref<Engine::Node> highlightBackground;
    Engine::Ref<Engine::Node> softDisabledBackground;
    Engine::Ref<Engine::Node> disabledBackground;
    Engine::Color meColor{21 / 255.0f, 40 / 255.0f, 55 / 255.0f, 1};
    Engine::Color otherColor{254 / 255.0f, 1, 194 / 255.0f, 1};
};
