/// The stages, with their waves, item caps, altars and automatic spawn rules.
#pragma once

#include <optional>
#include <string>

#include "backend/records/BaseResponse.h"
#include "backend/records/EnemyRecords.h"

/// How many of an item may drop in one battle. The spelling is the backend's.
struct ItemLitmit {
    int id = 0;
    int mapId = 0;
    int itemId = 0;
    int maxLimit = 0;

    static void Describe(Engine::Fields<ItemLitmit>& fields);
};

struct Altar {
    int id = 0;
    int mapId = 0;
    std::string name;
    // The id of the item the altar asks for; the nested record below has an id of its own.
    int requiredItemId = 0;
    RecordPtr<DropItem> item;

    static void Describe(Engine::Fields<Altar>& fields);
};

struct BossArena {
    int id = 0;
    std::string name;
    std::string description;
    int radius = 0;
    std::string createdAt;
    std::string updatedAt;

    static void Describe(Engine::Fields<BossArena>& fields);
};

// One wave of a stage, with its timing, its limits and the enemies it brings.
struct Wave {
    int id = 0;
    std::string waveCode;
    bool bossFlag = false;
    int duration = 0;
    // A float, unlike the whole-number limits below, so compare it with care when counting
    // enemies.
    float enemyCountRemaining = 0;
    float bossSpawnDelay = 0;
    bool isMiniBossWave = false;
    // Optional, so a missing time can be told from a time of 0. Check that it holds a value before
    // reading it.
    std::optional<float> spawnTime;
    bool hasAutoBehavior = false;
    bool hasFixBehavior = false;
    int maxEnemies = 0;
    int maxPolygons = 0;
    // Each entry is an enemy kind with its own amount, so the number of entries is not the number
    // of enemies.
    RecordList<Enemy> enemies;

    static void Describe(Engine::Fields<Wave>& fields);
};

struct AutoBehaviorDetail {
    int id = 0;
    int autoBehaviorId = 0;
    // Refers to Enemy::enemyId, the key by which enemies are identified; Enemy has no plain id
    // member.
    int enemyId = 0;
    int amount = 0;

    static void Describe(Engine::Fields<AutoBehaviorDetail>& fields);
};

/// One automatic spawn rule.
struct AutoBehavior {
    int id = 0;
    int mapId = 0;
    int weight = 0;
    bool isElite = false;
    int maxPolygon = 0;
    int minEnemies = 0;
    // Decides how triggerValue is to be understood, so read the two together.
    std::string triggerType;
    float triggerValue = 0;
    RecordList<AutoBehaviorDetail> autoBehaviorDetails;

    static void Describe(Engine::Fields<AutoBehavior>& fields);
};

/// One stage.
struct MapItem {
    int id = 0;
    std::string name;
    std::string mapCode;
    int unlockOrder = 0;
    int unlockTime = 0;
    int normalSurvivalTime = 0;
    bool hasEndlessMode = false;
    float scaler = 0;
    // Separate from scaler, and 0 until filled in; a stage without an endless mode still has this
    // member.
    float endlessScaler = 0;
    int maxPolygonCount = 0;
    /// The highest difficulty.
    int maxLevel = 0;
    // A full enemy record, held apart from the enemies listed in the waves.
    RecordPtr<Enemy> boss;
    /// The backend's only key with a capital.
    RecordList<ItemLitmit> MapWaveItemLimit;
    RecordList<Altar> altars;
    std::string description;
    std::string createdAt;
    std::string updatedAt;
    RecordList<Wave> waves;
    RecordList<AutoBehavior> autoBehaviors;

    static void Describe(Engine::Fields<MapItem>& fields);
};

struct ListMapData {
    // May be only part of the stages, since the reply is paged; hasNextPage in the block below
    // tells whether more follow.
    RecordList<MapItem> items;
    RecordPtr<Meta> meta;

    static void Describe(Engine::Fields<ListMapData>& fields);
};

struct ListMapDataResponse : BaseResponse {
    RecordPtr<ListMapData> data;

    static void Describe(Engine::Fields<ListMapDataResponse>& fields);
};
