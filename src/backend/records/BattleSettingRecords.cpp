/*
 * Maps the shared battle content to JSON and gives access to the conditions of synergy skills.
 * BattleSettingResponse wraps BattleSettingData, which gathers eight lists whose entries are
 * described here or, for enemies, skills and items, beside their own types. Records point to each
 * other by numeric id and, in places, also carry the other record nested. The one piece of logic
 * is the lazy parse of a synergy's condition, which works on text that Describe has bound and
 * keeps its result in the record.
 */
#include "backend/records/BattleSettingRecords.h"

#include "backend/records/RecordCodecs.h"
#include "content/CMSDataUtils.h"

namespace Orbisvale::API::CMS {

// The nested "elementInteraction" is the small Element form, which has no interactions of its own.
// That ends the nesting: an ElementData holds interactions, and each of those holds a flat
// Element.
void ElementInteractionData::Describe(Engine::Fields<ElementInteractionData>& fields) {
    fields.Add("id", &ElementInteractionData::id)
        .Add("elementId", &ElementInteractionData::elementId)
        .Add("elementInteractionId", &ElementInteractionData::elementInteractionId)
        .Add("interactionType", &ElementInteractionData::interactionType)
        .Add("multiplier", &ElementInteractionData::multiplier)
        .Add("elementInteraction", &ElementInteractionData::elementInteraction);
}

void ElementData::Describe(Engine::Fields<ElementData>& fields) {
    fields.Add("id", &ElementData::id)
        .Add("name", &ElementData::name)
        .Add("durationSeconds", &ElementData::durationSeconds)
        .Add("description", &ElementData::description)
        .Add("isActive", &ElementData::isActive)
        .Add("interactions", &ElementData::interactions);
}

// Value and duration come in two pairs, the second marked with a 2. The values and the chance are
// floats while both durations are ints.
void EffectData::Describe(Engine::Fields<EffectData>& fields) {
    fields.Add("id", &EffectData::id)
        .Add("elementId", &EffectData::elementId)
        .Add("effectName", &EffectData::effectName)
        .Add("effectCode", &EffectData::effectCode)
        .Add("effectDescription", &EffectData::effectDescription)
        .Add("effectType", &EffectData::effectType)
        .Add("effectDuration", &EffectData::effectDuration)
        .Add("effectValue", &EffectData::effectValue)
        .Add("effectValue2", &EffectData::effectValue2)
        .Add("effectDuration2", &EffectData::effectDuration2)
        .Add("percentApplyChance", &EffectData::percentApplyChance)
        .Add("isActive", &EffectData::isActive)
        .Add("element", &EffectData::element);
}

void HeroLevelData::Describe(Engine::Fields<HeroLevelData>& fields) {
    fields.Add("level", &HeroLevelData::level)
        .Add("nextLevel", &HeroLevelData::nextLevel)
        .Add("neededExp", &HeroLevelData::neededExp);
}

// The parsed cache has no key here, so only the raw "condition" text is part of the JSON form.
void SynergySkill::Describe(Engine::Fields<SynergySkill>& fields) {
    fields.Add("id", &SynergySkill::id)
        .Add("synergyCode", &SynergySkill::synergyCode)
        .Add("name", &SynergySkill::name)
        .Add("skillId", &SynergySkill::skillId)
        .Add("skill", &SynergySkill::skill)
        .Add("condition", &SynergySkill::condition)
        .Add("createdAt", &SynergySkill::createdAt)
        .Add("updatedAt", &SynergySkill::updatedAt);
}

// Each detail carries its own weight, and nothing here checks what the weights of a box add up to.
void BoxItemDetail::Describe(Engine::Fields<BoxItemDetail>& fields) {
    fields.Add("id", &BoxItemDetail::id)
        .Add("boxItemId", &BoxItemDetail::boxItemId)
        .Add("itemId", &BoxItemDetail::itemId)
        .Add("weight", &BoxItemDetail::weight)
        .Add("createdAt", &BoxItemDetail::createdAt)
        .Add("updatedAt", &BoxItemDetail::updatedAt);
}

void BoxItem::Describe(Engine::Fields<BoxItem>& fields) {
    fields.Add("id", &BoxItem::id)
        .Add("itemId", &BoxItem::itemId)
        .Add("name", &BoxItem::name)
        .Add("createdAt", &BoxItem::createdAt)
        .Add("updatedAt", &BoxItem::updatedAt)
        .Add("details", &BoxItem::details);
}

void DropItemData::Describe(Engine::Fields<DropItemData>& fields) {
    fields.Add("id", &DropItemData::id)
        .Add("name", &DropItemData::name)
        .Add("description", &DropItemData::description)
        .Add("code", &DropItemData::code)
        .Add("type", &DropItemData::type)
        .Add("createdAt", &DropItemData::createdAt)
        .Add("updatedAt", &DropItemData::updatedAt);
}

// The key "elementalEffectTypes" holds EffectData records and "items" holds DropItem records, so
// look for their keys under those types.
void BattleSettingData::Describe(Engine::Fields<BattleSettingData>& fields) {
    fields.Add("elements", &BattleSettingData::elements)
        .Add("enemies", &BattleSettingData::enemies)
        .Add("skills", &BattleSettingData::skills)
        .Add("elementalEffectTypes", &BattleSettingData::elementalEffectTypes)
        .Add("heroLevel", &BattleSettingData::heroLevel)
        .Add("synergySkills", &BattleSettingData::synergySkills)
        .Add("boxItems", &BattleSettingData::boxItems)
        .Add("items", &BattleSettingData::items);
}

void BattleSettingResponse::Describe(Engine::Fields<BattleSettingResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &BattleSettingResponse::data);
}

// Returns a reference into this record, so it must not outlive the record or an assignment to it.
// The first call writes the cache although the method is const; threads that share a record need
// their own locking around that call.
const Engine::OrderedMap<std::string, std::string>& SynergySkill::ExtraDataDict() const {
    // The test asks whether a result is stored, not whether it has entries, so a condition that
    // parses to an empty map is parsed just once. If parsing throws, nothing is stored and the
    // next call tries again.
    if (!extraData) extraData = Data::CMS::CMSDataUtils::ParseJsonToDictionary(condition);
    return *extraData;
}

}  // namespace Orbisvale::API::CMS
