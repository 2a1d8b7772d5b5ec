/*
 * Maps the stage progress and leaderboard replies to their structs, and looks up one stage's
 * progress. A reply nests its records: the response holds `data`, which holds a list, whose
 * entries may hold one more record. The link from entry to inner record can be empty, so test it
 * before use.
 */
#include "backend/records/ProgressRecords.h"

#include "backend/records/RecordCodecs.h"

void MapProgressDetail::Describe(Engine::Fields<MapProgressDetail>& fields) {
    fields.Add("id", &MapProgressDetail::id)
        .Add("userId", &MapProgressDetail::userId)
        .Add("mapId", &MapProgressDetail::mapId)
        .Add("killCount", &MapProgressDetail::killCount)
        .Add("difficultyLevel", &MapProgressDetail::difficultyLevel)
        .Add("bossDefeated", &MapProgressDetail::bossDefeated)
        .Add("createdAt", &MapProgressDetail::createdAt)
        .Add("updatedAt", &MapProgressDetail::updatedAt)
        .Add("hasPlayedBefore", &MapProgressDetail::hasPlayedBefore)
        .Add("unlockEndlessMode", &MapProgressDetail::unlockEndlessMode);
}

// `progress` is a record of its own and may be empty, so an unlocked stage can have a name and an
// order but no kill count to read.
void MapProgress::Describe(Engine::Fields<MapProgress>& fields) {
    fields.Add("mapId", &MapProgress::mapId)
        .Add("mapName", &MapProgress::mapName)
        .Add("unlockOrder", &MapProgress::unlockOrder)
        .Add("progress", &MapProgress::progress);
}

void MapProgressData::Describe(Engine::Fields<MapProgressData>& fields) {
    fields.Add("currentMapOrder", &MapProgressData::currentMapOrder)
        .Add("lastMapUnlockedAt", &MapProgressData::lastMapUnlockedAt)
        .Add("totalUnlockedMaps", &MapProgressData::totalUnlockedMaps)
        .Add("maps", &MapProgressData::maps);
}

void MapProgressResponse::Describe(Engine::Fields<MapProgressResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &MapProgressResponse::data);
}

void LeaderboardUser::Describe(Engine::Fields<LeaderboardUser>& fields) {
    fields.Add("id", &LeaderboardUser::id)
        .Add("name", &LeaderboardUser::name)
        .Add("username", &LeaderboardUser::username)
        .Add("avatar", &LeaderboardUser::avatar);
}

void LeaderboardItem::Describe(Engine::Fields<LeaderboardItem>& fields) {
    fields.Add("rank", &LeaderboardItem::rank)
        .Add("userId", &LeaderboardItem::userId)
        .Add("mapId", &LeaderboardItem::mapId)
        .Add("killCount", &LeaderboardItem::killCount)
        .Add("user", &LeaderboardItem::user);
}

// `currentRankData` is a separate record beside `items`, not an index into it. It can be empty, so
// test it as well as `currentRank`.
void LeaderboardData::Describe(Engine::Fields<LeaderboardData>& fields) {
    fields.Add("items", &LeaderboardData::items)
        .Add("currentRank", &LeaderboardData::currentRank)
        .Add("currentRankData", &LeaderboardData::currentRankData)
        .Add("meta", &LeaderboardData::meta);
}

void LeaderboardResponse::Describe(Engine::Fields<LeaderboardResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &LeaderboardResponse::data);
}

// Scans from the front, so the cost grows with the list and the first of two equal ids wins. With
// entries for stages 3 and 5, asking for 5 returns the second entry and asking for 4 returns an
// empty pointer, which throws MissingRecord if used. The result shares its record with `maps`, so
// a change made through it shows there too.
RecordPtr<MapProgress> MapProgressData::GetProgressByMapId(int mapId) const {
    for (const auto& entry : maps) {
        // The test for an empty entry has to come first, because `->` on one throws. Reading JSON
        // drops null entries, but a list filled in code can still hold them.
        if (entry && entry->mapId == mapId) return entry;
    }
    return nullptr;
}
