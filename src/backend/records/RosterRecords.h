/// The heroes and weapons that the player owns, and the equipped pair.
#pragma once

#include <optional>
#include <string>

#include "backend/records/BaseResponse.h"

/// A talent of a hero.
struct HeroSkill {
    int skillId = 0;

    static void Describe(Engine::Fields<HeroSkill>& fields);
};

/// One owned hero. Each stat is followed by the step by which a level-up card raises it.
struct HeroData {
    /// Of this player's hero; `heroId` is the kind's.
    int id = 0;
    int userId = 0;
    int heroId = 0;
    int level = 0;
    int exp = 0;
    bool isActive = false;
    bool isNft = false;
    std::string name;
    std::string description;
    std::string story;
    std::string code;
    int elementId = 0;
    std::string rarity;
    float elementResist = 0;
    std::optional<std::string> createdAt;
    std::optional<std::string> updatedAt;
    float strength = 0;
    float strengthAdd = 0;
    float intelligence = 0;
    float intelligenceAdd = 0;
    float criticalRate = 0;
    float criticalRateAdd = 0;
    float attackSpeed = 0;
    float attackSpeedAdd = 0;
    float vitality = 0;
    float vitalityAdd = 0;
    float evadeRate = 0;
    float evadeRateAdd = 0;
    float movementSpeed = 0;
    float movementSpeedAdd = 0;
    float criticalFactor = 0;
    float criticalFactorAdd = 0;
    float physicalDefense = 0;
    float physicalDefenseAdd = 0;
    float magicalDefense = 0;
    float magicalDefenseAdd = 0;
    float collectionRange = 0;
    float collectionRangeAdd = 0;
    float skillHaste = 0;
    float skillHasteAdd = 0;
    float ultimateHaste = 0;
    float ultimateHasteAdd = 0;
    float attackRange = 0;
    RecordList<HeroSkill> skills;

    static void Describe(Engine::Fields<HeroData>& fields);
};

struct HeroListData {
    /// An absent list is a failed load; an empty one is not.
    RecordPtr<RecordList<HeroData>> items;
    std::string nextCursor;

    static void Describe(Engine::Fields<HeroListData>& fields);
};

struct HeroListResponse : BaseResponse {
    RecordPtr<HeroListData> data;

    static void Describe(Engine::Fields<HeroListResponse>& fields);
};

struct HeroDetailResponse : BaseResponse {
    RecordPtr<HeroData> data;

    static void Describe(Engine::Fields<HeroDetailResponse>& fields);
};

/// One owned weapon. The modifiers are factors on the hero's stats.
struct WeaponData {
    /// Of this player's weapon; `weaponId` is the kind's.
    int id = 0;
    std::string name;
    std::string description;
    std::string code;
    int elementId = 0;
    int damageType = 0;
    int damageRange = 0;
    std::string rarity;
    float strengthModify = 0;
    float intelligenceModify = 0;
    float criticalRateModify = 0;
    float criticalFactorModify = 0;
    float attackSpeedModify = 0;
    float vitalityModify = 0;
    float physicalDefenseModify = 0;
    float magicalDefenseModify = 0;
    float evadeRateModify = 0;
    float movementSpeedModify = 0;
    float dropRangeModify = 0;
    float skillHasteModify = 0;
    float ultimateHasteModify = 0;
    float atkRange = 0;
    float hitRadius = 0;
    int skillId = 0;
    int weaponId = 0;
    int level = 0;
    int exp = 0;
    bool isNft = false;

    static void Describe(Engine::Fields<WeaponData>& fields);
};

struct ListWeaponData {
    /// An absent list is a failed load; an empty one is not.
    RecordPtr<RecordList<WeaponData>> items;
    std::string nextCursor;

    static void Describe(Engine::Fields<ListWeaponData>& fields);
};

struct ListWeaponResponse : BaseResponse {
    RecordPtr<ListWeaponData> data;

    static void Describe(Engine::Fields<ListWeaponResponse>& fields);
};

struct RosterData {
    RecordPtr<WeaponData> equippedWeapon;
    RecordPtr<HeroData> equippedHero;

    static void Describe(Engine::Fields<RosterData>& fields);
};

struct RosterResponse : BaseResponse {
    RecordPtr<RosterData> data;

    static void Describe(Engine::Fields<RosterResponse>& fields);
};

struct EquipHeroRequest {
    int userHeroId = 0;

    static void Describe(Engine::Fields<EquipHeroRequest>& fields);
};

struct EquipWeaponRequest {
    int userWeaponId = 0;

    static void Describe(Engine::Fields<EquipWeaponRequest>& fields);
};
