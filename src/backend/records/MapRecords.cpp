/*
 * Maps the stages and everything nested in them to JSON. The reply wraps a ListMapData, which
 * pairs the stages with a paging block. Each MapItem then holds its boss, item caps, altars, waves
 * and automatic spawn rules. Waves carry full enemy records, whereas the automatic rules refer to
 * enemies by id alone, so the two kinds of spawning are resolved differently. This code only binds
 * keys and leaves ranges and cross-references unchecked.
 */
#include "backend/records/MapRecords.h"

#include "backend/records/RecordCodecs.h"

// The misspelling is confined to the type name; the list itself arrives under "MapWaveItemLimit"
// in MapItem.
void ItemLitmit::Describe(Engine::Fields<ItemLitmit>& fields) {
    fields.Add("id", &ItemLitmit::id)
        .Add("mapId", &ItemLitmit::mapId)
        .Add("itemId", &ItemLitmit::itemId)
        .Add("maxLimit", &ItemLitmit::maxLimit);
}

void Altar::Describe(Engine::Fields<Altar>& fields) {
    fields.Add("id", &Altar::id)
        .Add("mapId", &Altar::mapId)
        .Add("name", &Altar::name)
        .Add("requiredItemId", &Altar::requiredItemId)
        .Add("item", &Altar::item);
}

void BossArena::Describe(Engine::Fields<BossArena>& fields) {
    fields.Add("id", &BossArena::id)
        .Add("name", &BossArena::name)
        .Add("description", &BossArena::description)
        .Add("radius", &BossArena::radius)
        .Add("createdAt", &BossArena::createdAt)
        .Add("updatedAt", &BossArena::updatedAt);
}

// Enemies are nested whole, with their "amount", so a wave can be read without looking anything up
// elsewhere.
void Wave::Describe(Engine::Fields<Wave>& fields) {
    fields.Add("id", &Wave::id)
        .Add("waveCode", &Wave::waveCode)
        .Add("bossFlag", &Wave::bossFlag)
        .Add("duration", &Wave::duration)
        .Add("enemyCountRemaining", &Wave::enemyCountRemaining)
        .Add("bossSpawnDelay", &Wave::bossSpawnDelay)
        .Add("isMiniBossWave", &Wave::isMiniBossWave)
        .Add("spawnTime", &Wave::spawnTime)
        .Add("hasAutoBehavior", &Wave::hasAutoBehavior)
        .Add("hasFixBehavior", &Wave::hasFixBehavior)
        .Add("maxEnemies", &Wave::maxEnemies)
        .Add("maxPolygons", &Wave::maxPolygons)
        .Add("enemies", &Wave::enemies);
}

// Only an enemy id and an amount are given here. The enemy's definition has to be found by that id
// in another list.
void AutoBehaviorDetail::Describe(Engine::Fields<AutoBehaviorDetail>& fields) {
    fields.Add("id", &AutoBehaviorDetail::id)
        .Add("autoBehaviorId", &AutoBehaviorDetail::autoBehaviorId)
        .Add("enemyId", &AutoBehaviorDetail::enemyId)
        .Add("amount", &AutoBehaviorDetail::amount);
}

// The trigger is a free text plus one float, and this binding does not relate them, so the code
// that applies the rule must interpret the value according to "triggerType".
void AutoBehavior::Describe(Engine::Fields<AutoBehavior>& fields) {
    fields.Add("id", &AutoBehavior::id)
        .Add("mapId", &AutoBehavior::mapId)
        .Add("weight", &AutoBehavior::weight)
        .Add("isElite", &AutoBehavior::isElite)
        .Add("maxPolygon", &AutoBehavior::maxPolygon)
        .Add("minEnemies", &AutoBehavior::minEnemies)
        .Add("triggerType", &AutoBehavior::triggerType)
        .Add("triggerValue", &AutoBehavior::triggerValue)
        .Add("autoBehaviorDetails", &AutoBehavior::autoBehaviorDetails);
}

// The keys must match the backend's letter for letter, including the capital M of
// "MapWaveItemLimit". Renaming that member to fit the others is harmless only if this text stays
// as it is.
void MapItem::Describe(Engine::Fields<MapItem>& fields) {
    fields.Add("id", &MapItem::id)
        .Add("name", &MapItem::name)
        .Add("mapCode", &MapItem::mapCode)
        .Add("unlockOrder", &MapItem::unlockOrder)
        .Add("unlockTime", &MapItem::unlockTime)
        .Add("normalSurvivalTime", &MapItem::normalSurvivalTime)
        .Add("hasEndlessMode", &MapItem::hasEndlessMode)
        .Add("scaler", &MapItem::scaler)
        .Add("endlessScaler", &MapItem::endlessScaler)
        .Add("maxPolygonCount", &MapItem::maxPolygonCount)
        .Add("maxLevel", &MapItem::maxLevel)
        .Add("boss", &MapItem::boss)
        .Add("MapWaveItemLimit", &MapItem::MapWaveItemLimit)
        .Add("altars", &MapItem::altars)
        .Add("description", &MapItem::description)
        .Add("createdAt", &MapItem::createdAt)
        .Add("updatedAt", &MapItem::updatedAt)
        .Add("waves", &MapItem::waves)
        .Add("autoBehaviors", &MapItem::autoBehaviors);
}

// "meta" sits beside "items" inside "data", not in the envelope, so paging is read from the
// payload.
void ListMapData::Describe(Engine::Fields<ListMapData>& fields) {
    fields.Add("items", &ListMapData::items).Add("meta", &ListMapData::meta);
}

void ListMapDataResponse::Describe(Engine::Fields<ListMapDataResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &ListMapDataResponse::data);
}
