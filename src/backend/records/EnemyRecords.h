/// Enemy kinds and what they drop. They arrive both in the battle settings and inside the waves of each stage.
#pragma once

#include <optional>
#include <string>

#include "backend/records/PickupType.h"
#include "backend/records/RecordPtr.h"
#include "backend/records/SkillData.h"

struct DropItem {
    int id = 0;
    std::string name;
    std::string description;
    /// Names the picture "Pickup/" + code.
    std::string code;
    std::string type;
    std::string rarity;
    std::string imageUrl;

    static void Describe(Engine::Fields<DropItem>& fields);

    /// What picking the item up does. Unlike `CMSDataUtils::ConvertPickupType`, it counts letter case and takes
    /// "currency" for Core.
    Orbisvale::EPickupType GetPickupType() const;
};

/// One drop entry of an enemy.
struct Reward {
    int id = 0;
    int itemId = 0;
    float rate = 0;
    float quantityMin = 0;
    float quantityMax = 0;
    std::optional<std::string> description;
    RecordPtr<DropItem> item;

    static void Describe(Engine::Fields<Reward>& fields);
};

struct Element {
    int id = 0;
    std::optional<std::string> name;
    int durationSeconds = 0;

    static void Describe(Engine::Fields<Element>& fields);
};

struct Stats {
    float hp = 0;
    float strength = 0;
    float intelligence = 0;
    float critChance = 0;
    float critDamage = 0;
    float physicalDefense = 0;
    float magicalDefense = 0;
    float elementalResist = 0;
    float evadeChance = 0;
    float movementSpeed = 0;
    float polygonCount = 0;
    float sizeMultiplier = 0;

    static void Describe(Engine::Fields<Stats>& fields);
};

struct Behavior {
    int id = 0;
    std::optional<std::string> behaviorType;
    std::optional<std::string> triggerCondition;
    std::optional<std::string> description;
    float attackRange = 0;
    float attackSpeed = 0;
    float damageRadius = 0;
    float collisionDamagePct = 0;
    int xpDrop = 0;
    Engine::RawJson xpCollectRange;
    Engine::RawJson levelUpEffect;

    static void Describe(Engine::Fields<Behavior>& fields);
};

struct Enemy {
    int enemyId = 0;
    /// The code that names its template and icon.
    std::string enemyNo;
    std::string name;
    std::string description;
    std::optional<std::string> type;
    int level = 0;
    RecordPtr<Element> element;
    RecordPtr<Stats> stats;
    /// Only the first counts.
    RecordList<Behavior> behaviors;
    RecordList<Orbisvale::API::CMS::SkillData> skills;
    RecordList<Reward> rewards;
    bool isBoss = false;
    /// How many of them, inside a wave.
    int amount = 0;
    bool isElite = false;
    std::string attackType;
    std::string damageType;

    static void Describe(Engine::Fields<Enemy>& fields);
};
