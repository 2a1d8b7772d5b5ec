/*
 * Turns enemies.json into the enemy records of the battle settings and makes the boss record of a
 * stage. Each enemy carries whole copies of its element and dropped items, so those catalogues
 * must be filled first. Boss starts from a finished enemy record and therefore works only after
 * LoadEnemies.
 */
#include "server/content/Loader.h"

namespace Server {
namespace {

constexpr std::string_view kEnemyStats[] = {"hp",          "strength",        "intelligence",   "critChance",
                                            "critDamage",  "physicalDefense", "magicalDefense", "elementalResist",
                                            "evadeChance", "movementSpeed",   "polygonCount"};
// Spaces the drop ids of neighbouring enemies: the second drop of enemy 7 gets 7 * 100 + 1 + 1 =
// 702. More than 100 drops would run into the ids of enemy 8.
constexpr int kDropIdsPerEnemy = 100;

Json Behavior(const Field& enemy) {
    const Field attack = enemy["attack"];
    attack.AllowOnly({"range", "interval", "radius", "damageType"});
    return {{"attackRange", attack["range"].Number()},
            {"attackSpeed", attack["interval"].Number()},
            {"damageRadius", attack.NumberOr("radius", 0)},
            {"xpDrop", enemy["experience"].Integer()}};
}

}  // namespace

void Loader::LoadEnemies() {
    const Field file = Open("enemies.json");
    for (const Field& enemy : file["enemies"].Items()) {
        enemy.AllowOnly(
            {"id", "code", "name", "description", "element", "boss", "experience", "stats", "attack", "drops"});
        // Giving a "radius" is what makes an attack "aoe", even a radius of 0; without one it is
        // "single" and Behavior writes 0.
        enemies.Add(enemy, enemy["code"].Text(), IdOf(enemy),
                    {{"enemyId", IdOf(enemy)},
                     {"enemyNo", enemy["code"].Text()},
                     {"name", enemy["name"].Text()},
                     {"description", enemy["description"].Text()},
                     {"level", 1},
                     {"element", elements.Find(enemy["element"])},
                     {"isBoss", enemy.IsSet("boss")},
                     {"isElite", false},
                     {"attackType", enemy["attack"].Has("radius") ? "aoe" : "single"},
                     {"damageType", enemy["attack"]["damageType"].OneOf({"physic", "magic"})},
                     {"stats", Stats(kEnemyStats, "stats", enemy, file["defaults"])},
                     {"behaviors", Json::array({Behavior(enemy)})},
                     {"skills", Json::array()},
                     {"rewards", Drops(enemy)}});
    }
    battleSettings["enemies"] = enemies.Records();
}

Json Loader::Drops(const Field& enemy) const {
    Json rewards = Json::array();
    for (const Field& drop : enemy.ItemsOf("drops")) {
        drop.AllowOnly({"item", "rate", "min", "max"});
        const Json& item = items.Find(drop["item"]);
        // Also the default for "max": a "min" of 3 alone drops exactly 3, and with neither it is
        // 1.
        const double least = drop.NumberOr("min", 1);
        rewards.push_back({{"id", IdOf(enemy) * kDropIdsPerEnemy + std::ssize(rewards) + 1},
                           {"itemId", item["id"]},
                           {"rate", drop["rate"].Number()},
                           {"quantityMin", least},
                           {"quantityMax", drop.NumberOr("max", least)},
                           {"item", item}});
    }
    return rewards;
}

Json Loader::Boss(const Field& stage) const {
    // A copy, so the stage's own stats below leave the enemy in the catalogue, and other stages
    // with the same boss, as they were.
    Json boss = enemies.Find(stage["boss"]);
    if (boss["isBoss"] != true) stage["boss"].Fail("\"" + stage["boss"].Text() + "\" is not a boss");
    if (stage.Has("bossStats")) stage["bossStats"].AllowOnly(kEnemyStats);
    // Replaces just the stats that the stage names. The check above keeps to the names that Stats
    // has filled, so none is new to the record.
    for (const auto& [name, value] : stage.MembersOf("bossStats")) boss["stats"][name] = value.Number();
    return boss;
}

}  // namespace Server
