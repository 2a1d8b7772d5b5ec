/*
 * Builds the heroes and weapons that players can own. LoadHeroes and LoadWeapons each start a
 * record with what is particular to their kind, and AddGear completes it with the common part and
 * appends it to `content.gear`. The records refer to elements and skills by id, so both must be
 * loaded before. RequireStarter then checks that the kind just read has something to give a new
 * player.
 */
#include "server/content/Loader.h"

namespace Server {
namespace {

constexpr std::string_view kHeroStats[] = {"strength",        "intelligence",   "criticalRate",    "attackSpeed",
                                           "vitality",        "evadeRate",      "movementSpeed",   "criticalFactor",
                                           "physicalDefense", "magicalDefense", "collectionRange", "skillHaste",
                                           "ultimateHaste"};
// Not quite the hero's names in another order: "dropRange" stands here where heroes have
// "collectionRange".
constexpr std::string_view kWeaponFactors[] = {"strength",     "intelligence",  "criticalRate",    "criticalFactor",
                                               "attackSpeed",  "vitality",      "physicalDefense", "magicalDefense",
                                               "evadeRate",    "movementSpeed", "dropRange",       "skillHaste",
                                               "ultimateHaste"};
constexpr std::size_t kTalentsPerHero = 2;

void AddWithSuffix(Json& record, const Json& stats, const char* suffix) {
    // With the suffix "Add", "strength" becomes "strengthAdd". The suffix lets two blocks with the
    // same names share one flat record.
    for (const auto& stat : stats.items()) record[stat.key() + suffix] = stat.value();
}

}  // namespace

void Loader::LoadHeroes() {
    const Field file = Open("heroes.json");
    Catalogue heroes("hero");
    for (const Field& hero : file["heroes"].Items()) {
        hero.AllowOnly({"id", "code", "name", "description", "story", "element", "rarity", "starter", "talents",
                        "elementResist", "attackRange", "stats", "growth"});
        // The base stats keep their bare names and the growth gets a suffix, since both blocks use
        // the same list and would otherwise overwrite each other.
        Json record = Stats(kHeroStats, "stats", hero, file["defaults"]);
        AddWithSuffix(record, Stats(kHeroStats, "growth", hero, file["defaults"]), "Add");
        record.update({{"heroId", IdOf(hero)},
                       {"story", hero["story"].Text()},
                       {"isActive", true},
                       {"elementResist", hero["elementResist"].Number()},
                       {"attackRange", hero["attackRange"].Number()}});

        const auto talents = hero["talents"].Items();
        if (talents.size() != kTalentsPerHero) hero["talents"].Fail("a hero has exactly two talents");
        for (const Field& talent : talents) {
            // The record has no "skills" before this, so the first push_back makes the array.
            record["skills"].push_back({{"skillId", TopLevelOf(talent, "talent")["id"]}});
        }
        AddGear(EGearKind::Hero, heroes, hero, std::move(record));
    }
    RequireStarter(EGearKind::Hero, file);
}

void Loader::LoadWeapons() {
    const Field file = Open("weapons.json");
    Catalogue weapons("weapon");
    for (const Field& weapon : file["weapons"].Items()) {
        weapon.AllowOnly({"id", "code", "name", "description", "element", "rarity", "starter", "ultimate", "damageType",
                          "attackType", "range", "hitRadius", "factors"});
        // Where the file has words for the damage and attack type, the record has numbers: a
        // "magic" weapon that is "single" gets 2 and 1.
        Json record = {{"weaponId", IdOf(weapon)},
                       {"skillId", TopLevelOf(weapon["ultimate"], "weapon")["id"]},
                       {"damageType", weapon["damageType"].OneOf({"physic", "magic"}) == "physic" ? 1 : 2},
                       {"damageRange", weapon["attackType"].OneOf({"aoe", "single"}) == "aoe" ? 0 : 1},
                       {"atkRange", weapon["range"].Number()},
                       {"hitRadius", weapon["hitRadius"].Number()}};
        AddWithSuffix(record, Stats(kWeaponFactors, "factors", weapon, file["defaults"]), "Modify");
        AddGear(EGearKind::Weapon, weapons, weapon, std::move(record));
    }
    RequireStarter(EGearKind::Weapon, file);
}

void Loader::AddGear(EGearKind kind, Catalogue& catalogue, const Field& entry, Json record) {
    for (const char* key : {"code", "name", "description", "rarity"}) record[key] = entry[key].Text();
    record.update({{"elementId", elements.Find(entry["element"])["id"]}, {"level", 1}, {"exp", 0}, {"isNft", false}});
    // The catalogue is here just to refuse a code or id used twice, so its record stays empty.
    // Each caller brings its own, which is why a hero and a weapon may have the same id.
    catalogue.Add(entry, entry["code"].Text(), IdOf(entry), {});
    // Packages keep indices into this list, so once the shop is read nothing may be removed from
    // it or change its place.
    content.gear.push_back({kind, entry["code"].Text(), IdOf(entry), entry.IsSet("starter"), std::move(record)});
}

void Loader::RequireStarter(EGearKind kind, const Field& file) const {
    // Both kinds share the list, so the kind is compared too; otherwise a starter hero would pass
    // for a starter weapon.
    if (std::ranges::none_of(content.gear, [&](const Gear& gear) { return gear.kind == kind && gear.isStarter; })) {
        file.Fail("none is marked as \"starter\"");
    }
}

}  // namespace Server
