/*
 * Pins down how the backend's records are written to and read from JSON. Requests are compared as
 * exact text, so a renamed or reordered member fails here. Replies are fed with nulls, unknown
 * keys, odd casing and bad dates to show which of them are tolerated and which throw. A few
 * helpers on the records, such as the progress lookup and the item type, are checked along the
 * way.
 */
#include <gmock/gmock.h>

#include "backend/records/AuthRecords.h"
#include "backend/records/BattleSessionRecords.h"
#include "backend/records/BattleSettingRecords.h"
#include "backend/records/MapRecords.h"
#include "backend/records/ProgressRecords.h"
#include "backend/records/RosterRecords.h"
#include "backend/records/ShopRecords.h"
#include "backend/records/UserRecords.h"
#include "engine/core/Json.h"

namespace {

namespace Json = Engine::Json;

TEST(Records, RequestsAreWrittenExactlyAsTheBackendExpects) {
    // The last case fills in a single reward and leaves the rest at its defaults: status is
    // "completed" and the counts are 0. A missing itemId is written as null and not left out.
    const std::pair<std::string, std::string_view> cases[] = {
        {Json::Write(AuthOrbisvaleRequest{"t"}), R"({"accessToken":"t"})"},
        {Json::Write(AuthGuestRequest{"s"}), R"({"guestSecret":"s"})"},
        {Json::Write(AuthRefreshTokenRequest{"r"}), R"({"refreshToken":"r"})"},
        {Json::Write(ChangeNameDataRequest{"Ann"}), R"({"username":"Ann"})"},
        {Json::Write(EquipHeroRequest{42}), R"({"userHeroId":42})"},
        {Json::Write(EquipWeaponRequest{7}), R"({"userWeaponId":7})"},
        {Json::Write(ShopPurchasePackageRequest{3}), R"({"shopPackageId":3})"},
        {Json::Write(BattleStartRequestData{2, 1, true}), R"({"mapId":2,"difficultyLevel":1,"isEndlessMode":true})"},
        {Json::Write(BattleEndSessionRequest{.rewardItems = {{std::nullopt, 0}}}),
         R"({"killCount":0,"survivalTime":0,"status":"completed","bossDefeated":false,)"
         R"("rewardItems":[{"itemId":null,"amount":0}],"waveTotal":0})"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Records, TheStoredSessionLeavesOutTheAccount) {
    // Keys are found in any case ("STATUSCODE", "Data", "AccessToken"), and unknown ones are
    // skipped.
    const auto reply = Json::Parse<AuthorizeResponse>(R"({"STATUSCODE": 200, "unknown": [1], "Data": {
        "AccessToken": "a", "user": {"email": "ann@example.com"}, "expiresIn": 9, "expiresAt": "x",
        "refreshToken": "r", "refreshTokenExpiresAt": "y"}})");
    EXPECT_EQ(reply.statusCode, 200);
    // The reply's "user", with its e-mail address, must not appear in what is stored.
    EXPECT_EQ(Json::Write(SerializedTokenData::CreateFromAuthTokenData(*reply.data)),
              R"({"accessToken":"a","expiresIn":9,"expiresAt":"x","refreshToken":"r","refreshTokenExpiresAt":"y"})");
}

TEST(Records, NullAnywhereReadsAsAbsentAndCannotCrashAReader) {
    const auto stages = Json::Parse<ListMapDataResponse>(R"({"message": null, "data": {"meta": null, "items": [null, {
        "name": null, "boss": null, "altars": null, "mapWaveItemLimit": [{"maxLimit": 4}],
        "waves": [{"spawnTime": null, "enemies": [null, {"behaviors": [{"levelUpEffect": {"any": [1]}}]}]}]}]}})");
    // The null entry is dropped while reading, so two items become one and index 0 is the real
    // stage. The same goes for the null among the enemies.
    ASSERT_EQ(stages.data->items.size(), 1U);
    const MapItem& stage = *stages.data->items[0];
    EXPECT_EQ(stage.MapWaveItemLimit.at(0)->maxLimit, 4);
    // Kept as JSON text and not as a record; the blank after the colon is gone.
    EXPECT_EQ(stage.waves.at(0)->enemies.at(0)->behaviors.at(0)->levelUpEffect.text, R"({"any":[1]})");
    EXPECT_FALSE(stage.boss);
    // Reaching through an absent record throws an exception that can be caught, where a plain null
    // pointer would be undefined behaviour.
    EXPECT_THROW(static_cast<void>(stage.boss->enemyNo), MissingRecord);

    EXPECT_FALSE(Json::Parse<ShopTabResponse>(R"({"data": null})").data);
    // An empty list is still data, unlike null.
    EXPECT_TRUE(Json::Parse<ShopTabResponse>(R"({"data": []})").data);
}

TEST(Records, DatesAreReadFromIso8601) {
    const auto session = Json::Parse<BattleStartData>(R"({"startedAt": "2026-03-01T10:30:00+01:00"})");
    // The offset is applied: 10:30 at +01:00 is 09:30 in UTC.
    EXPECT_EQ(Engine::FormatIso8601(session.startedAt), "2026-03-01T09:30:00.000Z");
    // A null date is simply absent, but text that is no date is an error.
    EXPECT_FALSE(Json::Parse<MapProgressData>(R"({"lastMapUnlockedAt": null})").lastMapUnlockedAt);
    EXPECT_THROW(Json::Parse<BattleStartData>(R"({"startedAt": "soon"})"), Engine::JsonError);
}

TEST(Records, TheFirstProgressEntryOfAStageCounts) {
    const auto progress = Json::Parse<MapProgressData>(
        R"({"maps": [null, {"mapId": 2, "mapName": "first"}, {"mapId": 2, "mapName": "second"}]})");
    // Stage 2 is listed twice and the earlier entry wins; the null before it is passed over. A
    // stage without an entry, here 0, gives none.
    EXPECT_EQ(progress.GetProgressByMapId(2)->mapName, "first");
    EXPECT_FALSE(progress.GetProgressByMapId(0));
}

TEST(Records, AnItemTypeIsMatchedExactly) {
    using enum Orbisvale::EPickupType;
    // Unlike the keys of a record, the value is case-sensitive: "Currency" gives None. So do
    // unknown and empty types.
    const std::pair<const char*, Orbisvale::EPickupType> cases[] = {
        {"xp", Xp},         {"currency", Core}, {"consumable", Consumable},
        {"hp", HP},         {"key", Key},       {"box", Booster},
        {"Currency", None}, {"token", None},    {"", None}};
    for (const auto& [type, expected] : cases) EXPECT_EQ(DropItem{.type = type}.GetPickupType(), expected) << type;
}

TEST(Records, ASynergyParsesItsConditionOnce) {
    // The condition is a string that itself holds JSON. It is parsed at the first call and the
    // number comes out as the text "12"; the result is then kept, so changing the string
    // afterwards has no effect.
    auto synergy = Json::Parse<Orbisvale::API::CMS::SynergySkill>(R"({"condition": "{\"skill_2_id\": 12}"})");
    EXPECT_EQ(synergy.ExtraDataDict().ValueOr("skill_2_id"), "12");
    synergy.condition = "{}";
    EXPECT_EQ(synergy.ExtraDataDict().ValueOr("skill_2_id"), "12");
}

}  // namespace
