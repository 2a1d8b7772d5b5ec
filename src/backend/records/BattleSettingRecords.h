/// The content that every battle shares: elements, enemies, skills, the level curve, synergies and items.
#pragma once

#include <optional>
#include <string>

#include "backend/records/BaseResponse.h"
#include "backend/records/EnemyRecords.h"
#include "engine/core/OrderedMap.h"

namespace Orbisvale::API::CMS {

/// One element's damage multiplier against another.
struct ElementInteractionData {
    int id = 0;
    int elementId = 0;
    /// The other element.
    int elementInteractionId = 0;
    std::optional<std::string> interactionType;
    float multiplier = 0;
    RecordPtr<Element> elementInteraction;

    static void Describe(Engine::Fields<ElementInteractionData>& fields);
};

struct ElementData {
    int id = 0;
    std::string name;
    int durationSeconds = 0;
    std::optional<std::string> description;
    bool isActive = false;
    RecordList<ElementInteractionData> interactions;

    static void Describe(Engine::Fields<ElementData>& fields);
};

/// The status effect that an element inflicts.
struct EffectData {
    int id = 0;
    int elementId = 0;
    std::string effectName;
    std::string effectCode;
    std::string effectDescription;
    std::string effectType;
    int effectDuration = 0;
    float effectValue = 0;
    float effectValue2 = 0;
    int effectDuration2 = 0;
    float percentApplyChance = 0;
    bool isActive = false;
    RecordPtr<Element> element;

    static void Describe(Engine::Fields<EffectData>& fields);
};

struct HeroLevelData {
    int level = 0;
    int nextLevel = 0;
    int neededExp = 0;

    static void Describe(Engine::Fields<HeroLevelData>& fields);
};

/// A skill that replaces two owned skills when the hero's element matches.
struct SynergySkill {
    int id = 0;
    /// Despite the name, the id of the synergy skill's row.
    std::string synergyCode;
    std::string name;
    /// The first source skill.
    int skillId = 0;
    RecordPtr<SkillData> skill;
    /// A flat JSON object with "hero_element" and "skill_2_id".
    std::string condition;
    std::string createdAt;
    std::string updatedAt;

    static void Describe(Engine::Fields<SynergySkill>& fields);

    /// The entries of `condition`, parsed on first use and kept even if the text changes.
    const Engine::OrderedMap<std::string, std::string>& ExtraDataDict() const;

private:
    mutable std::optional<Engine::OrderedMap<std::string, std::string>> extraData;
};

struct BoxItemDetail {
    int id = 0;
    int boxItemId = 0;
    int itemId = 0;
    int weight = 0;
    std::string createdAt;
    std::string updatedAt;

    static void Describe(Engine::Fields<BoxItemDetail>& fields);
};

struct BoxItem {
    int id = 0;
    int itemId = 0;
    std::string name;
    std::string createdAt;
    std::string updatedAt;
    RecordList<BoxItemDetail> details;

    static void Describe(Engine::Fields<BoxItem>& fields);
};

/// No reply carries this form; the items of the battle settings are `DropItem`s.
struct DropItemData {
    int id = 0;
    std::string name;
    std::string description;
    std::string code;
    std::string type;
    std::string createdAt;
    std::string updatedAt;

    static void Describe(Engine::Fields<DropItemData>& fields);
};

struct BattleSettingData {
    RecordList<ElementData> elements;
    RecordList<Enemy> enemies;
    RecordList<SkillData> skills;
    RecordList<EffectData> elementalEffectTypes;
    RecordList<HeroLevelData> heroLevel;
    RecordList<SynergySkill> synergySkills;
    RecordList<BoxItem> boxItems;
    RecordList<DropItem> items;

    static void Describe(Engine::Fields<BattleSettingData>& fields);
};

struct BattleSettingResponse : BaseResponse {
    RecordPtr<BattleSettingData> data;

    static void Describe(Engine::Fields<BattleSettingResponse>& fields);
};

}  // namespace Orbisvale::API::CMS
