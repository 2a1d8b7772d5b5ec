/*
 * Maps enemies, their stats, behaviours and drops to JSON, and turns an item's type text into a
 * pickup kind. Enemy is the root: it nests an element, stats, and lists of behaviours, skills and
 * rewards, and each reward nests the item it drops. The bindings only move values, while
 * GetPickupType interprets the text that they filled in, so it is meaningful once the item has
 * been read.
 */
#include "backend/records/EnemyRecords.h"

#include "backend/records/RecordCodecs.h"

void DropItem::Describe(Engine::Fields<DropItem>& fields) {
    fields.Add("id", &DropItem::id)
        .Add("name", &DropItem::name)
        .Add("description", &DropItem::description)
        .Add("code", &DropItem::code)
        .Add("type", &DropItem::type)
        .Add("rarity", &DropItem::rarity)
        .Add("imageUrl", &DropItem::imageUrl);
}

// The item appears twice, as "itemId" and as the nested "item"; nothing here compares the two. The
// quantity bounds are floats, so code that needs whole items must round them itself.
void Reward::Describe(Engine::Fields<Reward>& fields) {
    fields.Add("id", &Reward::id)
        .Add("itemId", &Reward::itemId)
        .Add("rate", &Reward::rate)
        .Add("quantityMin", &Reward::quantityMin)
        .Add("quantityMax", &Reward::quantityMax)
        .Add("description", &Reward::description)
        .Add("item", &Reward::item);
}

void Element::Describe(Engine::Fields<Element>& fields) {
    fields.Add("id", &Element::id).Add("name", &Element::name).Add("durationSeconds", &Element::durationSeconds);
}

void Stats::Describe(Engine::Fields<Stats>& fields) {
    fields.Add("hp", &Stats::hp)
        .Add("strength", &Stats::strength)
        .Add("intelligence", &Stats::intelligence)
        .Add("critChance", &Stats::critChance)
        .Add("critDamage", &Stats::critDamage)
        .Add("physicalDefense", &Stats::physicalDefense)
        .Add("magicalDefense", &Stats::magicalDefense)
        .Add("elementalResist", &Stats::elementalResist)
        .Add("evadeChance", &Stats::evadeChance)
        .Add("movementSpeed", &Stats::movementSpeed)
        .Add("polygonCount", &Stats::polygonCount)
        .Add("sizeMultiplier", &Stats::sizeMultiplier);
}

// The last two keys are bound to raw JSON members, so their content is left for the reader to
// interpret.
void Behavior::Describe(Engine::Fields<Behavior>& fields) {
    fields.Add("id", &Behavior::id)
        .Add("behaviorType", &Behavior::behaviorType)
        .Add("triggerCondition", &Behavior::triggerCondition)
        .Add("description", &Behavior::description)
        .Add("attackRange", &Behavior::attackRange)
        .Add("attackSpeed", &Behavior::attackSpeed)
        .Add("damageRadius", &Behavior::damageRadius)
        .Add("collisionDamagePct", &Behavior::collisionDamagePct)
        .Add("xpDrop", &Behavior::xpDrop)
        .Add("xpCollectRange", &Behavior::xpCollectRange)
        .Add("levelUpEffect", &Behavior::levelUpEffect);
}

// "amount" belongs to the use of the enemy in a wave, not to the kind, so the same enemy can carry
// different amounts in different waves.
void Enemy::Describe(Engine::Fields<Enemy>& fields) {
    fields.Add("enemyId", &Enemy::enemyId)
        .Add("enemyNo", &Enemy::enemyNo)
        .Add("name", &Enemy::name)
        .Add("description", &Enemy::description)
        .Add("type", &Enemy::type)
        .Add("level", &Enemy::level)
        .Add("element", &Enemy::element)
        .Add("stats", &Enemy::stats)
        .Add("behaviors", &Enemy::behaviors)
        .Add("skills", &Enemy::skills)
        .Add("rewards", &Enemy::rewards)
        .Add("isBoss", &Enemy::isBoss)
        .Add("amount", &Enemy::amount)
        .Add("isElite", &Enemy::isElite)
        .Add("attackType", &Enemy::attackType)
        .Add("damageType", &Enemy::damageType);
}

// Compares the whole text exactly: "currency" gives Core and "box" gives Booster, but "XP" or "hp
// " with a trailing space matches nothing.
Orbisvale::EPickupType DropItem::GetPickupType() const {
    using enum Orbisvale::EPickupType;
    if (type == "xp") return Xp;
    if (type == "currency") return Core;
    if (type == "consumable") return Consumable;
    if (type == "hp") return HP;
    if (type == "key") return Key;
    if (type == "box") return Booster;
    // An empty or unknown type ends here, so a type added on the backend yields None until it gets
    // a line above.
    return None;
}
