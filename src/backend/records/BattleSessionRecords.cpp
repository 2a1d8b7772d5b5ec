/*
 * Maps the battle session records to JSON: what opens a battle, what the backend reports about it,
 * and what closes it. Each Describe pairs keys with members in declaration order. The replies take
 * in the envelope of BaseResponse first and then hang their payload under "data". Opening a
 * session and asking after it share one payload type, while closing has its own, which nests the
 * player's recorded runs. Nothing is checked or converted here, so the values must already be
 * right when a request is filled.
 */
#include "backend/records/BattleSessionRecords.h"

#include "backend/records/RecordCodecs.h"

// The request has an "isEndlessMode" key, but the session data that answers it has none, so a
// caller that needs the mode later must remember it or read it from the closing reply.
void BattleStartRequestData::Describe(Engine::Fields<BattleStartRequestData>& fields) {
    fields.Add("mapId", &BattleStartRequestData::mapId)
        .Add("difficultyLevel", &BattleStartRequestData::difficultyLevel)
        .Add("isEndlessMode", &BattleStartRequestData::isEndlessMode);
}

void BattleStartData::Describe(Engine::Fields<BattleStartData>& fields) {
    fields.Add("sessionId", &BattleStartData::sessionId)
        .Add("userId", &BattleStartData::userId)
        .Add("mapId", &BattleStartData::mapId)
        .Add("difficultyLevel", &BattleStartData::difficultyLevel)
        .Add("status", &BattleStartData::status)
        .Add("createdAt", &BattleStartData::createdAt)
        .Add("updatedAt", &BattleStartData::updatedAt)
        .Add("startedAt", &BattleStartData::startedAt)
        .Add("killCount", &BattleStartData::killCount)
        .Add("survivalTime", &BattleStartData::survivalTime)
        .Add("bossDefeated", &BattleStartData::bossDefeated);
}

void BattleStartResponse::Describe(Engine::Fields<BattleStartResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &BattleStartResponse::data);
}

// Same payload type as the opening reply, so code that reads one session can serve both.
void BattleSessionDetailResponse::Describe(Engine::Fields<BattleSessionDetailResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &BattleSessionDetailResponse::data);
}

void BattleRewardItem::Describe(Engine::Fields<BattleRewardItem>& fields) {
    fields.Add("itemId", &BattleRewardItem::itemId).Add("amount", &BattleRewardItem::amount);
}

// The body holds results only. It has no session id and no map id, so the session being closed
// must be named outside the body.
void BattleEndSessionRequest::Describe(Engine::Fields<BattleEndSessionRequest>& fields) {
    fields.Add("killCount", &BattleEndSessionRequest::killCount)
        .Add("survivalTime", &BattleEndSessionRequest::survivalTime)
        .Add("status", &BattleEndSessionRequest::status)
        .Add("bossDefeated", &BattleEndSessionRequest::bossDefeated)
        .Add("rewardItems", &BattleEndSessionRequest::rewardItems)
        .Add("waveTotal", &BattleEndSessionRequest::waveTotal);
}

// Here "rewardItems" is a list of records, whereas the closed session below has a single text
// under the same key. The two members can't share one reading routine.
void BestKillCountDetail::Describe(Engine::Fields<BestKillCountDetail>& fields) {
    fields.Add("sessionId", &BestKillCountDetail::sessionId)
        .Add("mapId", &BestKillCountDetail::mapId)
        .Add("difficultyLevel", &BestKillCountDetail::difficultyLevel)
        .Add("isEndlessMode", &BestKillCountDetail::isEndlessMode)
        .Add("killCount", &BestKillCountDetail::killCount)
        .Add("survivalTime", &BestKillCountDetail::survivalTime)
        .Add("bossDefeated", &BestKillCountDetail::bossDefeated)
        .Add("waveTotal", &BestKillCountDetail::waveTotal)
        .Add("status", &BestKillCountDetail::status)
        .Add("createdAt", &BestKillCountDetail::createdAt)
        .Add("updatedAt", &BestKillCountDetail::updatedAt)
        .Add("rewardItems", &BestKillCountDetail::rewardItems);
}

// The three best-run keys all use the same record type, and each is a separate member. Nothing
// here ties them to one another or to the session's own "killCount", so don't assume that they
// describe the run just closed.
void BattleEndData::Describe(Engine::Fields<BattleEndData>& fields) {
    fields.Add("id", &BattleEndData::id)
        .Add("sessionId", &BattleEndData::sessionId)
        .Add("userId", &BattleEndData::userId)
        .Add("mapId", &BattleEndData::mapId)
        .Add("difficultyLevel", &BattleEndData::difficultyLevel)
        .Add("status", &BattleEndData::status)
        .Add("killCount", &BattleEndData::killCount)
        .Add("survivalTime", &BattleEndData::survivalTime)
        .Add("bossDefeated", &BattleEndData::bossDefeated)
        .Add("rewardItems", &BattleEndData::rewardItems)
        .Add("waveTotal", &BattleEndData::waveTotal)
        .Add("isEndlessMode", &BattleEndData::isEndlessMode)
        .Add("startedAt", &BattleEndData::startedAt)
        .Add("endedAt", &BattleEndData::endedAt)
        .Add("createdAt", &BattleEndData::createdAt)
        .Add("updatedAt", &BattleEndData::updatedAt)
        .Add("newMapUnlocked", &BattleEndData::newMapUnlocked)
        .Add("bestRecord", &BattleEndData::bestRecord)
        .Add("bestKillCountDetail", &BattleEndData::bestKillCountDetail)
        .Add("bestKillCountNormalDetail", &BattleEndData::bestKillCountNormalDetail);
}

void BattleEndResponse::Describe(Engine::Fields<BattleEndResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &BattleEndResponse::data);
}
