/// The world map's leaderboard panel: the top player, the ranked rows and, below them, the player's own row.
#pragma once

#include <vector>

#include "backend/records/RecordPtr.h"
#include "engine/scene/Component.h"

class PlayerLeaderboardUI;
struct LeaderboardData;
struct MapProgress;

class MapLeaderboardUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<MapLeaderboardUI>& fields);

    /// Done when the rank icons have loaded.
    Engine::Task<> Initialize(RecordPtr<LeaderboardData> leaderboardData, RecordPtr<MapProgress> myProgress);
    /// Hides every row.
    void Clear();

private:
    void ShowOwnRow(bool shown);

    Engine::Ref<PlayerLeaderboardUI> topPlayer;
    std::vector<Engine::Ref<PlayerLeaderboardUI>> playerLeaderboards;
    /// Shown and hidden through its parent.
    Engine::Ref<PlayerLeaderboardUI> myPlayer;
    /// Makes room for the own row.
    Engine::Ref<Engine::Node> emptyObject;
};
