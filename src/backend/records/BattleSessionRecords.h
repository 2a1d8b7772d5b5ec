/// The session that frames a battle on the backend: opening it, asking after it and closing it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/BaseResponse.h"
#include "engine/core/Utc.h"

// The texts that go into the status members below. Those are std::string, so comparing one with a
// constant compares the text; comparing two of these pointers directly would compare addresses.
struct BattleSessionStatus {
    static constexpr const char* Active = "active";
    static constexpr const char* Completed = "completed";
    static constexpr const char* Failed = "failed";
};

struct BattleStartRequestData {
    int mapId = 0;
    int difficultyLevel = 0;
    bool isEndlessMode = false;

    // Adding a member means adding its key in Describe too, at the same position, because the
    // order there is the order on the wire.
    static void Describe(Engine::Fields<BattleStartRequestData>& fields);
};

/// One session as the backend holds it.
struct BattleStartData {
    std::string sessionId;
    int userId = 0;
    int mapId = 0;
    int difficultyLevel = 0;
    std::string status;
    // These three are parsed times, unlike the same-named members of BattleEndData, which stay
    // plain text. Comparing the two needs a conversion first.
    Engine::UtcTime createdAt{};
    Engine::UtcTime updatedAt{};
    Engine::UtcTime startedAt{};
    int killCount = 0;
    int survivalTime = 0;
    bool bossDefeated = false;

    static void Describe(Engine::Fields<BattleStartData>& fields);
};

struct BattleStartResponse : BaseResponse {
    RecordPtr<BattleStartData> data;

    static void Describe(Engine::Fields<BattleStartResponse>& fields);
};

// Holds the state of a session that was opened earlier, in the form used for a new one.
struct BattleSessionDetailResponse : BaseResponse {
    RecordPtr<BattleStartData> data;

    static void Describe(Engine::Fields<BattleSessionDetailResponse>& fields);
};

struct BattleRewardItem {
    /// Sent as null when the stage drops no Core item.
    std::optional<std::string> itemId;
    int amount = 0;

    static void Describe(Engine::Fields<BattleRewardItem>& fields);
};

struct BattleEndSessionRequest {
    int killCount = 0;
    /// Whole seconds.
    int survivalTime = 0;
    // A fresh request reports a completed battle, so the code that closes a lost one must set
    // Failed itself.
    std::string status = BattleSessionStatus::Completed;
    bool bossDefeated = false;
    // A plain vector of values; a request that drops nothing has it empty.
    std::vector<BattleRewardItem> rewardItems;
    int waveTotal = 0;

    static void Describe(Engine::Fields<BattleEndSessionRequest>& fields);
};

/// One recorded run.
struct BestKillCountDetail {
    std::string sessionId;
    int mapId = 0;
    int difficultyLevel = 0;
    bool isEndlessMode = false;
    int killCount = 0;
    int survivalTime = 0;
    bool bossDefeated = false;
    int waveTotal = 0;
    // Text as the backend sends it, not checked against the constants of BattleSessionStatus.
    std::string status;
    std::string createdAt;
    std::string updatedAt;
    RecordList<BattleRewardItem> rewardItems;

    static void Describe(Engine::Fields<BestKillCountDetail>& fields);
};

/// The closed session, and the player's records on the stage.
struct BattleEndData {
    int id = 0;
    std::string sessionId;
    int userId = 0;
    int mapId = 0;
    int difficultyLevel = 0;
    std::string status;
    int killCount = 0;
    int survivalTime = 0;
    bool bossDefeated = false;
    /// One text here, though a list everywhere else.
    std::string rewardItems;
    int waveTotal = 0;
    bool isEndlessMode = false;
    // Kept as text, so ordering or subtracting these times requires parsing them first.
    std::string startedAt;
    std::string endedAt;
    std::string createdAt;
    std::string updatedAt;
    bool newMapUnlocked = false;
    // Three separate records of the same type; each has its own session id, which tells whether it
    // is the session just closed.
    RecordPtr<BestKillCountDetail> bestRecord;
    RecordPtr<BestKillCountDetail> bestKillCountDetail;
    RecordPtr<BestKillCountDetail> bestKillCountNormalDetail;

    static void Describe(Engine::Fields<BattleEndData>& fields);
};

struct BattleEndResponse : BaseResponse {
    RecordPtr<BattleEndData> data;

    static void Describe(Engine::Fields<BattleEndResponse>& fields);
};
