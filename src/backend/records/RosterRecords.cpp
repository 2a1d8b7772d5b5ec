/*
 * Maps owned heroes and weapons, the equipped pair and the equip requests to their JSON keys.
 * Replies take in the fields of BaseResponse and add `data`, while requests stand alone with a
 * single id. HeroData and WeaponData are each described once and serve both in the lists and in
 * the equipped pair, so a change to either reaches all the replies that carry it.
 */
#include "backend/records/RosterRecords.h"

#include "backend/records/RecordCodecs.h"

// A record with one member, kept as a struct because the wire list holds objects and not bare
// numbers.
void HeroSkill::Describe(Engine::Fields<HeroSkill>& fields) {
    fields.Add("skillId", &HeroSkill::skillId);
}

// The stats come in pairs, a value and its `Add` step, so a new stat that levels up needs two
// lines here. `elementResist` and `attackRange` have no step. The two dates are optional texts,
// which keeps null apart from an empty text, while the other texts cannot tell the two apart.
void HeroData::Describe(Engine::Fields<HeroData>& fields) {
    fields.Add("id", &HeroData::id)
        .Add("userId", &HeroData::userId)
        .Add("heroId", &HeroData::heroId)
        .Add("level", &HeroData::level)
        .Add("exp", &HeroData::exp)
        .Add("isActive", &HeroData::isActive)
        .Add("isNft", &HeroData::isNft)
        .Add("name", &HeroData::name)
        .Add("description", &HeroData::description)
        .Add("story", &HeroData::story)
        .Add("code", &HeroData::code)
        .Add("elementId", &HeroData::elementId)
        .Add("rarity", &HeroData::rarity)
        .Add("elementResist", &HeroData::elementResist)
        .Add("createdAt", &HeroData::createdAt)
        .Add("updatedAt", &HeroData::updatedAt)
        .Add("strength", &HeroData::strength)
        .Add("strengthAdd", &HeroData::strengthAdd)
        .Add("intelligence", &HeroData::intelligence)
        .Add("intelligenceAdd", &HeroData::intelligenceAdd)
        .Add("criticalRate", &HeroData::criticalRate)
        .Add("criticalRateAdd", &HeroData::criticalRateAdd)
        .Add("attackSpeed", &HeroData::attackSpeed)
        .Add("attackSpeedAdd", &HeroData::attackSpeedAdd)
        .Add("vitality", &HeroData::vitality)
        .Add("vitalityAdd", &HeroData::vitalityAdd)
        .Add("evadeRate", &HeroData::evadeRate)
        .Add("evadeRateAdd", &HeroData::evadeRateAdd)
        .Add("movementSpeed", &HeroData::movementSpeed)
        .Add("movementSpeedAdd", &HeroData::movementSpeedAdd)
        .Add("criticalFactor", &HeroData::criticalFactor)
        .Add("criticalFactorAdd", &HeroData::criticalFactorAdd)
        .Add("physicalDefense", &HeroData::physicalDefense)
        .Add("physicalDefenseAdd", &HeroData::physicalDefenseAdd)
        .Add("magicalDefense", &HeroData::magicalDefense)
        .Add("magicalDefenseAdd", &HeroData::magicalDefenseAdd)
        .Add("collectionRange", &HeroData::collectionRange)
        .Add("collectionRangeAdd", &HeroData::collectionRangeAdd)
        .Add("skillHaste", &HeroData::skillHaste)
        .Add("skillHasteAdd", &HeroData::skillHasteAdd)
        .Add("ultimateHaste", &HeroData::ultimateHaste)
        .Add("ultimateHasteAdd", &HeroData::ultimateHasteAdd)
        .Add("attackRange", &HeroData::attackRange)
        .Add("skills", &HeroData::skills);
}

// Reading `items` passes through two codecs: the pointer's, then the list's. Null leaves the
// pointer empty, [] gives a list of no heroes, and [hero, null] gives a list of one. Callers
// therefore test the pointer first and the size second.
void HeroListData::Describe(Engine::Fields<HeroListData>& fields) {
    fields.Add("items", &HeroListData::items).Add("nextCursor", &HeroListData::nextCursor);
}

void HeroListResponse::Describe(Engine::Fields<HeroListResponse>& fields) {
    // Inherit adds the reply's common fields; without it only `data` would be described.
    fields.Inherit<BaseResponse>().Add("data", &HeroListResponse::data);
}

// Here `data` is the hero itself, not a list with a cursor as in HeroListResponse.
void HeroDetailResponse::Describe(Engine::Fields<HeroDetailResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &HeroDetailResponse::data);
}

// The keys ending in `Modify` are the factors on the hero's stats, and they start at 0 in a fresh
// record. `id` and `weaponId` are both plain ints, so the compiler will not catch one used in
// place of the other: the first tells two owned weapons of the same kind apart, the second does
// not.
void WeaponData::Describe(Engine::Fields<WeaponData>& fields) {
    fields.Add("id", &WeaponData::id)
        .Add("name", &WeaponData::name)
        .Add("description", &WeaponData::description)
        .Add("code", &WeaponData::code)
        .Add("elementId", &WeaponData::elementId)
        .Add("damageType", &WeaponData::damageType)
        .Add("damageRange", &WeaponData::damageRange)
        .Add("rarity", &WeaponData::rarity)
        .Add("strengthModify", &WeaponData::strengthModify)
        .Add("intelligenceModify", &WeaponData::intelligenceModify)
        .Add("criticalRateModify", &WeaponData::criticalRateModify)
        .Add("criticalFactorModify", &WeaponData::criticalFactorModify)
        .Add("attackSpeedModify", &WeaponData::attackSpeedModify)
        .Add("vitalityModify", &WeaponData::vitalityModify)
        .Add("physicalDefenseModify", &WeaponData::physicalDefenseModify)
        .Add("magicalDefenseModify", &WeaponData::magicalDefenseModify)
        .Add("evadeRateModify", &WeaponData::evadeRateModify)
        .Add("movementSpeedModify", &WeaponData::movementSpeedModify)
        .Add("dropRangeModify", &WeaponData::dropRangeModify)
        .Add("skillHasteModify", &WeaponData::skillHasteModify)
        .Add("ultimateHasteModify", &WeaponData::ultimateHasteModify)
        .Add("atkRange", &WeaponData::atkRange)
        .Add("hitRadius", &WeaponData::hitRadius)
        .Add("skillId", &WeaponData::skillId)
        .Add("weaponId", &WeaponData::weaponId)
        .Add("level", &WeaponData::level)
        .Add("exp", &WeaponData::exp)
        .Add("isNft", &WeaponData::isNft);
}

// Has the same shape as HeroListData, with the same difference between an empty pointer and an
// empty list.
void ListWeaponData::Describe(Engine::Fields<ListWeaponData>& fields) {
    fields.Add("items", &ListWeaponData::items).Add("nextCursor", &ListWeaponData::nextCursor);
}

void ListWeaponResponse::Describe(Engine::Fields<ListWeaponResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &ListWeaponResponse::data);
}

// The two pointers are independent, so either can be empty while the other is set. Test each
// before reading through it.
void RosterData::Describe(Engine::Fields<RosterData>& fields) {
    fields.Add("equippedWeapon", &RosterData::equippedWeapon).Add("equippedHero", &RosterData::equippedHero);
}

void RosterResponse::Describe(Engine::Fields<RosterResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &RosterResponse::data);
}

// A fresh request holds id 0, so the caller has to set the id before it is written.
void EquipHeroRequest::Describe(Engine::Fields<EquipHeroRequest>& fields) {
    fields.Add("userHeroId", &EquipHeroRequest::userHeroId);
}

// The key differs from the hero request's, so the two bodies cannot stand in for each other.
void EquipWeaponRequest::Describe(Engine::Fields<EquipWeaponRequest>& fields) {
    fields.Add("userWeaponId", &EquipWeaponRequest::userWeaponId);
}
