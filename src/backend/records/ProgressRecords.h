/// The player's progress over the stages, and each stage's leaderboard.
#pragma once

#include <optional>
#include <string>

#include "backend/records/BaseResponse.h"
#include "engine/core/Utc.h"

struct MapProgressDetail {
    int id = 0;
    int userId = 0;
    int mapId = 0;
    int killCount = 0;
    int difficultyLevel = 0;
    bool bossDefeated = false;
    std::string createdAt;
    std::string updatedAt;
    bool hasPlayedBefore = false;
    bool unlockEndlessMode = false;

    static void Describe(Engine::Fields<MapProgressDetail>& fields);
};

struct MapProgress {
    int mapId = 0;
    std::string mapName;
    int unlockOrder = 0;
    /// Absent while the player has no result on the stage.
    RecordPtr<MapProgressDetail> progress;

    static void Describe(Engine::Fields<MapProgress>& fields);
};

struct MapProgressData {
    int currentMapOrder = 0;
    std::optional<Engine::UtcTime> lastMapUnlockedAt;
    int totalUnlockedMaps = 0;
    /// One entry for each unlocked stage.
    RecordList<MapProgress> maps;

    static void Describe(Engine::Fields<MapProgressData>& fields);

    /// The first entry for that stage; absent when the stage is locked.
    RecordPtr<MapProgress> GetProgressByMapId(int mapId) const;
};

struct MapProgressResponse : BaseResponse {
    RecordPtr<MapProgressData> data;

    static void Describe(Engine::Fields<MapProgressResponse>& fields);
};

struct LeaderboardUser {
    int id = 0;
    std::string name;
    std::string username;
    std::string avatar;

    static void Describe(Engine::Fields<LeaderboardUser>& fields);
};

struct LeaderboardItem {
    int rank = 0;
    int userId = 0;
    int mapId = 0;
    int killCount = 0;
    RecordPtr<LeaderboardUser> user;

    static void Describe(Engine::Fields<LeaderboardItem>& fields);
};

struct LeaderboardData {
    RecordList<LeaderboardItem> items;
    /// The player's rank, from 1; 0 or less without one.
    int currentRank = 0;
    RecordPtr<LeaderboardItem> currentRankData;
    RecordPtr<Meta> meta;

    static void Describe(Engine::Fields<LeaderboardData>& fields);
};

struct LeaderboardResponse : BaseResponse {
    RecordPtr<LeaderboardData> data;

    static void Describe(Engine::Fields<LeaderboardResponse>& fields);
};
