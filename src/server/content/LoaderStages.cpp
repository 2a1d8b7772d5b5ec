/*
 * Turns stages.json into the text of maps that the content holds, and into a short summary of each
 * stage beside it. A stage's record is built whole, with its drop limits, waves and spawn rules,
 * and only then checked for whether it can be won, since the check reads the finished record.
 * Items and enemies are looked up by code, so their catalogues must be filled before. Order in the
 * file matters, because it sets the unlockOrder.
 */
#include <fmt/format.h>

#include "server/content/Loader.h"

namespace Server {
namespace {

/// The game's mission clock stops there.
constexpr int kLongestMission = 900;
// The message in RequireWinnable spells this number out, so the two change together.
constexpr int kAltars = 3;
// Stage 2's waves are numbered 2001, 2002 and so on, which leaves room for 999 before stage 3's
// range; its spawn rules count through the same range in their own list.
constexpr int kPartIdsPerStage = 1000;
/// What the game's spawners allow at once; the polygon budget is set too high to matter.
constexpr int kMaxEnemies = 20;
constexpr int kMaxPolygons = 100'000;

/// The limits of the items that some wave's enemy carries, by item type.
std::map<std::string, int> DropLimitsByType(const Json& stage) {
    std::map<std::string, int> limits;
    for (const Json& wave : stage["waves"]) {
        for (const Json& enemy : wave["enemies"]) {
            for (const Json& reward : enemy["rewards"]) {
                for (const Json& limit : stage["MapWaveItemLimit"]) {
                    // An item counts only when a wave's enemy carries it and the stage sets a
                    // limit for it. Enemies of spawn rules are not looked at.
                    if (limit["itemId"] == reward["itemId"]) limits[reward["item"]["type"]] = limit["maxLimit"];
                }
            }
        }
    }
    return limits;
}

void RequireWinnable(const Field& stage, const Json& record) {
    auto limits = DropLimitsByType(record);
    // Indexing adds a missing type as 0, so a type that no wave drops fails here too; that is why
    // the map is not const.
    if (limits["key"] < kAltars) stage.Fail("its waves must be able to drop three keys");
    if (limits["currency"] < 1) stage.Fail("its waves must be able to drop Core");
}

}  // namespace

void Loader::LoadStages() {
    const Field file = Open("stages.json");
    Catalogue stages("stage");
    for (const Field& stage : file.Items()) {
        Json record = StageRecord(stage);
        RequireWinnable(stage, record);
        // After StageRecord, which counts the stages already here for its unlockOrder, 0 for the
        // first; and before the record is moved away below.
        content.stages.push_back({IdOf(stage), record["name"], record["normalSurvivalTime"], record["maxLevel"]});
        stages.Add(stage, stage["code"].Text(), IdOf(stage), std::move(record));
    }
    if (content.stages.empty()) file.Fail("must not be empty");
    content.maps = fmt::format(R"({{"items":{}}})", stages.Records().dump());
}

Json Loader::StageRecord(const Field& stage) const {
    stage.AllowOnly({"id", "code", "name", "description", "timeLimit", "maxDifficulty", "scaler", "endlessScaler",
                     "boss", "bossStats", "dropLimits", "nextWaveAt", "waves", "miniBossWaves", "spawnRules"});
    return {{"id", IdOf(stage)},
            {"mapCode", stage["code"].Text()},
            {"name", stage["name"].Text()},
            {"description", stage["description"].Text()},
            {"unlockOrder", content.stages.size()},
            // The end of a battle does not say when the boss fell, so a win cannot depend on it.
            {"unlockTime", 0},
            {"normalSurvivalTime", stage["timeLimit"].Integer(1, kLongestMission)},
            {"hasEndlessMode", true},
            {"scaler", stage["scaler"].Number()},
            {"endlessScaler", stage["endlessScaler"].Number()},
            {"maxLevel", stage["maxDifficulty"].Integer(1)},
            {"boss", Boss(stage)},
            {"MapWaveItemLimit", DropLimits(stage)},
            {"waves", Waves(stage)},
            {"autoBehaviors", SpawnRules(stage)}};
}

Json Loader::DropLimits(const Field& stage) const {
    Json limits = Json::array();
    for (const auto& [code, limit] : stage["dropLimits"].Members()) {
        limits.push_back(
            {{"mapId", IdOf(stage)}, {"itemId", items.Find(limit, code)["id"]}, {"maxLimit", limit.Integer()}});
    }
    return limits;
}

Json Loader::Waves(const Field& stage) const {
    if (stage["waves"].Items().empty()) stage["waves"].Fail("must not be empty");
    Json waves = Json::array();
    for (const bool isMiniBoss : {false, true}) {
        // Codes start again for mini bosses while ids run on: stage 3 with two ordinary waves and
        // one mini boss gets W-1, W-2 and MB-1, but 3001, 3002 and 3003.
        int number = 0;
        for (const Field& wave : stage.ItemsOf(isMiniBoss ? "miniBossWaves" : "waves")) {
            Json record = WaveRecord(wave, stage);
            // The size is read before the push, hence the 1 added. "at" is read for mini bosses
            // only; an ordinary wave's delay is 0.
            record.update(
                {{"id", IdOf(stage) * kPartIdsPerStage + std::ssize(waves) + 1},
                 {"waveCode", fmt::format("{}-{}-{}", stage["code"].Text(), isMiniBoss ? "MB" : "W", ++number)},
                 {"isMiniBossWave", isMiniBoss},
                 {"bossFlag", isMiniBoss},
                 {"bossSpawnDelay", isMiniBoss ? wave["at"].Number() : 0}});
            waves.push_back(std::move(record));
        }
    }
    return waves;
}

Json Loader::WaveRecord(const Field& wave, const Field& stage) const {
    wave.AllowOnly({"at", "seconds", "elite", "enemies"});
    Json members = Json::array();
    for (const auto& [code, amount] : wave["enemies"].Members()) {
        // The game takes an enemy's stats from the battle settings, so this copy leaves them out.
        const Json& enemy = WaveEnemy(amount, code, stage);
        Json member = {{"amount", amount.Integer(1)}, {"isElite", wave.IsSet("elite")}};
        // Rewards must be among these, because DropLimitsByType reads them from the finished
        // waves.
        for (const char* key : {"enemyId", "enemyNo", "name", "isBoss", "rewards"}) member[key] = enemy[key];
        members.push_back(std::move(member));
    }
    return {{"duration", wave["seconds"].Integer(1)},
            {"enemyCountRemaining", stage["nextWaveAt"].Number()},
            {"hasAutoBehavior", stage.Has("spawnRules")},
            {"maxEnemies", kMaxEnemies},
            {"maxPolygons", kMaxPolygons},
            {"enemies", std::move(members)}};
}

Json Loader::SpawnRules(const Field& stage) const {
    Json rules = Json::array();
    for (const Field& rule : stage.ItemsOf("spawnRules")) {
        rule.AllowOnly({"every", "chance", "below", "weight", "elite", "enemies"});
        const bool isTimer = rule.Has("every");
        // Equal means both are given or neither is; past this, isTimer alone decides which one is
        // read.
        if (isTimer == rule.Has("chance")) rule.Fail(R"(needs either "every" or "chance")");
        // Taken before the details, each of which repeats it to point back to its rule.
        const auto id = IdOf(stage) * kPartIdsPerStage + std::ssize(rules) + 1;
        Json details = Json::array();
        for (const auto& [code, amount] : rule["enemies"].Members()) {
            details.push_back({{"autoBehaviorId", id},
                               {"enemyId", WaveEnemy(amount, code, stage)["enemyId"]},
                               {"amount", amount.Integer(1)}});
        }
        rules.push_back({{"id", id},
                         {"mapId", IdOf(stage)},
                         {"triggerType", isTimer ? "timer" : "probability"},
                         {"triggerValue", rule[isTimer ? "every" : "chance"].Number()},
                         {"minEnemies", rule["below"].Integer(1)},
                         {"maxPolygon", kMaxPolygons},
                         {"weight", rule.IntegerOr("weight", 1)},
                         {"isElite", rule.IsSet("elite")},
                         {"autoBehaviorDetails", std::move(details)}});
    }
    return rules;
}

// Waves and spawn rules both pass through here, so neither can place the stage's own boss. The
// stage is passed along for that comparison alone.
const Json& Loader::WaveEnemy(const Field& where, const std::string& code, const Field& stage) const {
    if (code == stage["boss"].Text()) where.Fail("the stage's boss appears only in its arena");
    return enemies.Find(where, code);
}

}  // namespace Server
