#include "server/routes/Progress.h"

namespace Server {
namespace {

constexpr int kLeaderboardRows = 10;

Json ProgressDetail(const Row& row, const Stage& stage) {
    return {{"id", row.Int("id")},
            {"userId", row.Int("player")},
            {"mapId", stage.id},
            {"killCount", row.Int("best_kills")},
            {"difficultyLevel", std::min<std::int64_t>(row.Int("difficulty"), stage.maxDifficulty)},
            {"bossDefeated", row.Flag("boss_defeated")},
            {"hasPlayedBefore", row.Flag("played")},
            {"unlockEndlessMode", row.Flag("endless")},
            {"createdAt", TimeOrNull(row, "unlocked_at")}};
}

Json LeaderboardItem(const Row& row) {
    return {{"rank", row.Int("place")},
            {"userId", row.Int("player")},
            {"mapId", row.Int("stage")},
            {"killCount", row.Int("best_kills")},
            {"user", {{"id", row.Int("player")}, {"username", row.Text("username")}}}};
}

}  // namespace

Reply GetProgress(Call& call) {
    Json progress = {{"currentMapOrder", 0}, {"maps", Json::array()}};
    int order = 0;
    for (const Stage& stage : call.content.stages) {
        if (const auto row = FindProgress(call, call.player, stage)) {
            progress["currentMapOrder"] = order;
            progress["lastMapUnlockedAt"] = TimeOrNull(*row, "unlocked_at");
            progress["maps"].push_back({{"mapId", stage.id},
                                        {"mapName", stage.name},
                                        {"unlockOrder", order},
                                        {"progress", ProgressDetail(*row, stage)}});
        }
        ++order;
    }
    progress["totalUnlockedMaps"] = progress["maps"].size();
    return Success(progress);
}

Reply GetLeaderboard(Call& call) {
    const Stage* stage = FindById(call.content.stages, call.ArgumentId());
    if (!stage) throw NotFound("stage");

    // Of equal scores the earlier one ranks higher.
    const auto rows = call.db.All(R"(
        SELECT * FROM (
            SELECT row_number() OVER (ORDER BY best_kills DESC, best_at, player) AS place,
                   player, stage, best_kills, username
            FROM progress JOIN players ON players.id = player WHERE stage = ? AND best_kills > 0)
        WHERE place <= ? OR player = ? ORDER BY place)",
                                  stage->id, kLeaderboardRows, call.player);
    Json board = {{"items", Json::array()}, {"currentRank", 0}, {"currentRankData", nullptr}};
    for (const Row& row : rows) {
        if (row.Int("place") <= kLeaderboardRows) board["items"].push_back(LeaderboardItem(row));
        if (row.Int("player") == call.player) {
            board.update({{"currentRank", row.Int("place")}, {"currentRankData", LeaderboardItem(row)}});
        }
    }
    return Success(board);
}

std::optional<Row> FindProgress(const Context& context, PlayerId player, const Stage& stage) {
    return context.db.First("SELECT * FROM progress WHERE player = ? AND stage = ?", player, stage.id);
}

bool UnlockStage(const Context& context, PlayerId player, const Stage& stage) {
    return context.db
        .First("INSERT OR IGNORE INTO progress (player, stage, unlocked_at) VALUES (?, ?, ?) RETURNING id", player,
               stage.id, context.now)
        .has_value();
}

void UnlockEndless(const Context& context, PlayerId player, const Stage& stage) {
    context.db.Run("UPDATE progress SET endless = 1 WHERE player = ? AND stage = ?", player, stage.id);
}

void RecordRun(const Context& context, PlayerId player, const Stage& stage, int kills, bool bossDefeated) {
    context.db.Run(R"(
        UPDATE progress SET played = 1, boss_defeated = max(boss_defeated, ?1),
                            best_at = iif(?2 > best_kills, ?3, best_at), best_kills = max(best_kills, ?2)
        WHERE player = ?4 AND stage = ?5)",
                   bossDefeated, kills, context.now, player, stage.id);
}

bool RecordWin(const Context& context, PlayerId player, const Stage& stage) {
    UnlockEndless(context, player, stage);
    context.db.Run("UPDATE progress SET difficulty = min(difficulty + 1, ?) WHERE player = ? AND stage = ?",
                   stage.maxDifficulty, player, stage.id);
    const auto& stages = context.content.stages;
    const auto next = std::ranges::find(stages, stage.id, &Stage::id) + 1;
    return next != stages.end() && UnlockStage(context, player, *next);
}

}  // namespace Server
