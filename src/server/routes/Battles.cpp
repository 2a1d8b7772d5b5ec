#include "server/routes/Battles.h"

#include "server/common/Secrets.h"
#include "server/routes/Players.h"
#include "server/routes/Progress.h"

namespace Server {
namespace {

/// What the game reports when a battle ends.
struct Outcome {
    int kills = 0;
    int seconds = 0;
    int waves = 0;
    bool bossDefeated = false;
    std::int64_t core = 0;
};

Outcome ReadOutcome(Call& call) {
    const Field body = call.Body();
    body["status"].OneOf({"completed"});
    Outcome outcome{body["killCount"].Integer(), body["survivalTime"].Integer(), body["waveTotal"].Integer(),
                    body["bossDefeated"].Flag()};
    for (const Field& reward : body.ItemsOf("rewardItems")) {
        const int amount = reward["amount"].Integer();
        if (!reward.Has("itemId")) continue;  // The game's way to say that the stage drops no Core.
        reward["itemId"].OneOf({std::to_string(call.content.coreItemId)});
        outcome.core = std::min<std::int64_t>(outcome.core + amount, std::numeric_limits<std::int32_t>::max());
    }
    return outcome;
}

/// The game sends no verdict. A quit, however late, gives itself away by reporting no waves.
bool IsWin(const Row& battle, const Stage& stage, const Outcome& outcome) {
    return !battle.Flag("endless") && outcome.bossDefeated && outcome.waves > 0 && outcome.seconds >= stage.timeLimit;
}

const Stage& RequireStage(const Call& call, std::int64_t id) {
    const Stage* stage = FindById(call.content.stages, id);
    if (!stage) throw NotFound("stage");
    return *stage;
}

Row RequireBattle(const Call& call) {
    auto battle = call.db.First("SELECT * FROM battles WHERE session = ? AND player = ?", call.argument, call.player);
    if (!battle) throw NotFound("battle");
    return std::move(*battle);
}

Json BattleRecord(const Row& battle) {
    return {{"id", battle.Int("id")},
            {"sessionId", battle.Text("session")},
            {"userId", battle.Int("player")},
            {"mapId", battle.Int("stage")},
            {"difficultyLevel", battle.Int("difficulty")},
            {"isEndlessMode", battle.Flag("endless")},
            {"status", battle.Text("status")},
            {"killCount", battle.Int("kills")},
            {"survivalTime", battle.Int("seconds")},
            {"waveTotal", battle.Int("waves")},
            {"bossDefeated", battle.Flag("boss_defeated")},
            {"createdAt", TimeOrNull(battle, "started_at")},
            {"startedAt", TimeOrNull(battle, "started_at")},
            {"updatedAt", TimeOrNull(battle, battle.IsNull("ended_at") ? "started_at" : "ended_at")},
            {"endedAt", TimeOrNull(battle, "ended_at")}};
}

Json Rewards(const Call& call, const Row& battle) {
    return Json::array({{{"itemId", std::to_string(call.content.coreItemId)}, {"amount", battle.Int("core")}}});
}

Json BestRun(const Call& call, const Stage& stage) {
    const Row best = call.db.One(R"(
        SELECT * FROM battles WHERE player = ? AND stage = ? AND status = 'completed'
        ORDER BY kills DESC, seconds DESC, id LIMIT 1)",
                                 call.player, stage.id);
    Json record = BattleRecord(best);
    record["rewardItems"] = Rewards(call, best);
    return record;
}

}  // namespace

Reply StartBattle(Call& call) {
    const Field body = call.Body();
    const Stage& stage = RequireStage(call, body["mapId"].Integer());
    const int difficulty = body["difficultyLevel"].Integer(0, stage.maxDifficulty);
    const bool isEndless = body["isEndlessMode"].Flag();

    const auto progress = FindProgress(call, call.player, stage);
    if (!progress) throw Refusal(409, "MAP_LOCKED", "Win the stage before this one to unlock it.");
    if (isEndless && !progress->Flag("endless")) {
        throw Refusal(409, "ENDLESS_LOCKED", "Win this stage's mission to unlock its endless mode.");
    }

    AbandonOpenBattle(call, call.player);
    return Success(BattleRecord(call.db.One(R"(
        INSERT INTO battles (session, player, stage, difficulty, endless, status, started_at)
        VALUES (?, ?, ?, ?, ?, 'active', ?) RETURNING *)",
                                            NewId(), call.player, stage.id, difficulty, isEndless, call.now)));
}

Reply GetBattle(Call& call) {
    return Success(BattleRecord(RequireBattle(call)));
}

Reply EndBattle(Call& call) {
    const Row open = RequireBattle(call);
    if (open.Text("status") != "active") {
        throw Refusal(409, "INVALID_STATUS_TRANSITION", "This battle has already ended.");
    }
    const Outcome outcome = ReadOutcome(call);
    const Stage& stage = RequireStage(call, open.Int("stage"));

    const Row ended = call.db.One(R"(
        UPDATE battles SET status = 'completed', ended_at = ?, kills = ?, seconds = ?, waves = ?, boss_defeated = ?,
                           core = ?
        WHERE id = ? RETURNING *)",
                                  call.now, outcome.kills, outcome.seconds, outcome.waves, outcome.bossDefeated,
                                  outcome.core, open.Int("id"));
    AddCore(call, call.player, outcome.core);
    RecordRun(call, call.player, stage, outcome.kills, outcome.bossDefeated);

    Json record = BattleRecord(ended);
    record["newMapUnlocked"] = IsWin(open, stage, outcome) && RecordWin(call, call.player, stage);
    record["rewardItems"] = Rewards(call, ended).dump();  // A text here, though a list in the best run.
    record["bestRecord"] = BestRun(call, stage);
    return Success(record);
}

void AbandonOpenBattle(const Context& context, PlayerId player) {
    context.db.Run("UPDATE battles SET status = 'failed', ended_at = ? WHERE player = ? AND status = 'active'",
                   context.now, player);
}

}  // namespace Server
