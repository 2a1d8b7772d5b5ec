/*
 * Feeds small hand-written tables through the loading code and checks what the models make of
 * gaps, nulls, repeats and numbers out of range. General tables go in through LoadWithSettings, a
 * stage through LoadStage, and the tests then read the result from the shared config. A later load
 * in the same test replaces what an earlier one left. The row ids in the data are picked so that
 * the expected list shows which rows were kept and in what order.
 */
#include "ContentTest.h"

namespace Orbisvale::Data::CMS {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tables : public ContentTest {
protected:
    /// Loads one stage, with id 1, that has these members.
    void LoadStage(std::string_view members) {
        // Doubled braces come out as single ones, so the members "waves": null are served as
        // {"items": [{"id": 1, "waves": null}]}. At least one member is needed, because a comma
        // stands before them.
        Serve("maps", fmt::format(R"({{"items": [{{"id": 1, {}}}]}})", members));
        // The order matters: the answer must be in place before it is fetched, and fetched before
        // the stage can be picked by its id.
        game.Await(config.LoadMapAndProgressDataAsync());
        config.LoadMapData("1");
    }
};

TEST_F(Tables, ASkillCodeSplitsAtItsOnlyDot) {
    // Without a dot the whole code is the base and the level is 1, and two dots count as none.
    // Spaces round the number are dropped, and a level that is no number reads as 0.
    const std::tuple<const char*, const char*, int> cases[] = {{"C.3", "C", 3}, {"C. 3 ", "C", 3},     {"C", "C", 1},
                                                               {"C.x", "C", 0}, {"C.D.2", "C.D.2", 1}, {"", "", 1}};
    for (const auto& [full, base, level] : cases) {
        const SkillModel skill(MakeRecord<API::CMS::SkillData>({.skillCode = full}));
        EXPECT_EQ(skill.SkillCode(), base) << full;
        EXPECT_EQ(skill.Level(), level) << full;
        // A record without an effect reads as an empty object, not as empty text.
        EXPECT_EQ(skill.EffectJson(), "{}");
    }
}

TEST_F(Tables, OnlySkillsThatDoSomethingAreOffered) {
    // Row 3 has nothing but a cooldown, which does not count as doing something; row 4 adds a
    // range, and that does. Row 5 passes on its effect alone, although the key has no quotes.
    // "A.02" is level 2.
    ASSERT_TRUE(LoadWithSettings(R"({"skills": [
        {"id": 1, "skillCode": "A.1", "skillCategory": "combat", "value": 1},
        {"id": 2, "skillCode": "A.02", "skillCategory": "combat", "value2": 1},
        {"id": 3, "skillCode": "B.1", "skillCategory": "combat", "cooldown": 5, "name": "Dud", "effect": ""},
        {"id": 4, "skillCode": "C.1", "skillCategory": "combat", "cooldown": 5, "range": 2},
        {"id": 5, "skillCode": "D.1", "skillCategory": "combat", "effect": "{scale: 2}"},
        {"id": 6, "skillCode": "E.1", "skillCategory": "enhance", "value": 1}]})"));
    const auto skills = config.SkillDatas();
    EXPECT_THAT(IdsOf(skills->GetSkillsByCategory(ESkillCategory::Combat)), ElementsAre("1", "2", "4", "5"));
    EXPECT_TRUE(game.Logged("[SkillDatas] Excluded from pool — no valid stats: B.1 (Dud)"));
    // Level 1 leaves out row 2, and the excluded code "C" takes out row 4.
    EXPECT_THAT(IdsOf(skills->GetSkillsByCategoryAndLevel(ESkillCategory::Combat, 1, {"C"})), ElementsAre("1", "5"));
    EXPECT_FALSE(skills->IsSkillMaxLevel("A", 1));
    EXPECT_TRUE(skills->IsSkillMaxLevel("A", 2));
}

TEST_F(Tables, ElementIdsMeanWhatTheElementTableSays) {
    // Id 1 is used twice, fire meets element 3 twice and has two effects, "Steam" is no known
    // element, and the last effect belongs to an element that is not there.
    ASSERT_TRUE(LoadWithSettings(R"({
        "elements": [
            {"id": 1, "name": "FIRE", "interactions": [
                {"elementInteractionId": 3, "multiplier": 1.5}, {"elementInteractionId": 3, "multiplier": 0.5}]},
            {"id": 3, "name": "ice", "interactions": null}, {"id": 4, "name": "Steam"}, {"id": 1, "name": "Dark"}],
        "elementalEffectTypes": [{"id": 7, "elementId": 1}, {"id": 8, "elementId": 1}, {"id": 9, "elementId": 404}]})"));
    const auto elements = config.ElementDatas();
    // The id is trimmed and looked up, and the row's name is matched whatever its case.
    EXPECT_EQ(CMSDataUtils::ConvertElement(" 3 "), EElement::Ice);
    // A row with an unknown name and an id without a row both fall back to Arcane.
    EXPECT_EQ(CMSDataUtils::ConvertElement(4), EElement::Arcane);
    EXPECT_EQ(CMSDataUtils::ConvertElement(2), EElement::Arcane);
    // The fourth row repeats id 1, and its place holds the first row's model, so "Dark" is not
    // read from it.
    EXPECT_EQ(elements->Datas().at(3), elements->Datas().at(0));

    // Of two entries for the same pair the first counts, 1.5 and not 0.5. A pair without an entry
    // multiplies by 1, and so does an element without a row.
    EXPECT_EQ(elements->GetInteractionMultiplier(EElement::Fire, EElement::Ice), 1.5f);
    EXPECT_EQ(elements->GetInteractionMultiplier(EElement::Fire, EElement::Water), 1);
    EXPECT_EQ(elements->GetInteractionMultiplier(EElement::Dark, EElement::Ice), 1);
    // Here the later of two wins, unlike with the interactions.
    EXPECT_EQ(elements->GetElementData(EElement::Fire)->ElementEffect()->ID(), "8");
    EXPECT_FALSE(elements->GetElementData(EElement::Ice)->ElementEffect());

    // The text is written from the model and is not the input again: absent fields appear with
    // their defaults, and one of the two interactions is left.
    EXPECT_EQ(elements->Datas()[0]->CombineDataCellIntoJson(),
              R"({"id":1,"name":"FIRE","durationSeconds":0,"description":null,"isActive":false,"interactions":[)"
              R"({"id":0,"elementId":1,"elementInteractionId":4,"interactionType":"S","multiplier":1.5,)"
              R"("elementInteraction":null}]})");
}

TEST_F(Tables, HeroLevelsGoByPositionAndAreClamped) {
    ASSERT_TRUE(LoadWithSettings(R"({"heroLevel": [{"level": 1}, {"level": 2}, {"level": 3}]})"));
    // The argument is a place counted from 0, not the row's own level, so 0 gives level 1. With
    // three rows the last place is 2, so 3 is brought down to it and -1 up to 0.
    for (const auto& [position, level] : {std::pair{0, 1}, {2, 3}, {3, 3}, {-1, 1}}) {
        EXPECT_EQ(config.HeroLevelDatas()->GetLevelData(position)->Level(), level) << position;
    }
    EXPECT_TRUE(game.Logged("Requested level 3 exceeds max level 2. Returning max level data."));
    EXPECT_TRUE(game.Logged("Requested level -1 is below 0. Returning level 0 data."));

    // Clamping needs a row to clamp to; an empty table gives none, and empty text for the JSON.
    ASSERT_TRUE(LoadWithSettings("{}"));
    EXPECT_FALSE(config.HeroLevelDatas()->GetLevelData(0));
    EXPECT_EQ(config.HeroLevelDatas()->GetCurrentDataAsJson(), "");
}

TEST_F(Tables, ABareEnemyReadsAsZeroAndOnlyTheFirstBehaviourCounts) {
    // Null entries are skipped in the enemy list and in the rewards, and the rewards keep the
    // order they were written in, not that of their ids.
    ASSERT_TRUE(LoadWithSettings(R"({"enemies": [null, {"enemyId": 1, "stats": null},
        {"enemyId": 2, "behaviors": [{"attackRange": 3}, {"attackRange": 9}], "rewards": [{"id": 5}, null, {"id": 4}]}]})"));
    const auto& enemies = config.EnemyDatas()->Datas();
    ASSERT_THAT(IdsOf(enemies), ElementsAre("1", "2"));
    EXPECT_EQ(enemies[0]->Vitality(), 0);
    EXPECT_EQ(enemies[0]->AttackRange(), 0);
    EXPECT_EQ(enemies[0]->Element(), EElement::Arcane);
    EXPECT_EQ(enemies[1]->AttackRange(), 3);
    EXPECT_THAT(enemies[1]->DropRewardIDs(), ElementsAre("5", "4"));
}

TEST_F(Tables, RegularWavesAreNumberedByPlaceAndMiniBossWavesByCode) {
    // Mini-boss waves stand between the regular ones to show that they take up no number. The 7 in
    // the first regular wave's code is ignored.
    LoadStage(R"("waves": [{"id": 10, "waveCode": "M1-W-7"}, {"isMiniBossWave": true, "waveCode": "M1-MB-4"},
        {"id": 20}, {"id": 30}, {"isMiniBossWave": true, "waveCode": "M1-MB-x"}, {"isMiniBossWave": true}])");
    const auto waves = config.WaveDatas();
    std::vector<int> miniBossIndices;
    for (const auto& wave : waves->MiniBossWave()) miniBossIndices.push_back(wave->WaveIndex());
    // The number is the last part of the code. One that is no number, or a missing code, gives -1.
    EXPECT_THAT(miniBossIndices, ElementsAre(4, -1, -1));

    EXPECT_EQ(waves->GetDataByWaveIndex(1)->ID(), "10");
    EXPECT_EQ(waves->GetDataByWaveIndex(3)->ID(), "30");
    for (const int index : {-1, 0, 4}) EXPECT_FALSE(waves->GetDataByWaveIndex(index));
    // Index 0 finds nothing either, but is not reported as an error.
    EXPECT_THAT(game.Errors(), ElementsAre("GetDataByWaveIndex: Wave index -1 is out of range.",
                                           "GetDataByWaveIndex: Wave index 4 is out of range."));

    // The last wave comes first. Asking for more than there are gives them all, and a negative
    // count gives none.
    EXPECT_THAT(IdsOf(waves->GetLastWaves(10)), ElementsAre("30", "20", "10"));
    EXPECT_THAT(IdsOf(waves->GetLastWaves(2)), ElementsAre("30", "20"));
    EXPECT_THAT(waves->GetLastWaves(-1), IsEmpty());
}

TEST_F(Tables, OfTwoCountsForOneIdTheFirstIsKept) {
    // The second entry for enemy 7 differs in its amount and is the only elite one, which shows
    // what is kept of it.
    LoadStage(R"("MapWaveItemLimit": [{"itemId": 5, "maxLimit": 2}, {"itemId": 5, "maxLimit": 9}],
        "waves": [{"enemies": [{"enemyId": 7, "amount": 5}, {"enemyId": 2, "amount": 1},
                               {"enemyId": 7, "amount": 3, "isElite": true}]}],
        "autoBehaviors": [{"autoBehaviorDetails": [{"enemyId": 3, "amount": 4}, {"enemyId": 3, "amount": 8}]}])");
    const auto wave = config.WaveDatas()->Datas().at(0);
    EXPECT_EQ(wave->EnemyDict(), (CountsById{{"7", 5}, {"2", 1}}));
    // The total is 5 + 1 from the counts that were kept; the 3 of the repeated entry are left out.
    EXPECT_EQ(wave->TotalEnemyCount(), 6);
    // The repeated entry still makes the wave elite, although its amount was dropped.
    EXPECT_TRUE(wave->IsElite());
    EXPECT_EQ(config.MapDatas()->Datas().at(0)->DropRewardLimit(), (CountsById{{"5", 2}}));
    EXPECT_EQ(config.AutoBehaviorDatas()->Datas().at(0)->EnemyDict(), (CountsById{{"3", 4}}));
}

TEST_F(Tables, DropsComeFromEveryWaveButNotFromTheBoss) {
    // Reward 1 comes twice, first without an item and then as a currency named "Core". The boss's
    // own reward has the id 99.
    LoadStage(R"("boss": {"rewards": [{"id": 99}]}, "waves": [{"enemies": null},
        {"enemies": [{"rewards": [
            {"id": 1, "item": null},
            {"id": 2, "itemId": 20, "item": {"name": "core", "type": "currency"}},
            {"id": 3, "itemId": 30, "item": {"name": "Core", "type": "consumable"}}]}]},
        {"isMiniBossWave": true, "enemies": [{"rewards": [
            {"id": 1, "itemId": 10, "item": {"name": "Core", "type": "currency"}},
            {"id": 4, "itemId": 40, "item": {"name": "Dawn Core", "type": "currency"}}]}]}])");
    EXPECT_THAT(IdsOf(config.DropRewardDatas()->Datas()), ElementsAre("1", "2", "3", "4"));
    // The answer is the item's id, not the reward's. Reward 1 was kept in its first form without
    // an item, "core" does not match in lower case, and reward 3 is no currency, which leaves
    // "Dawn Core".
    EXPECT_EQ(config.DropRewardDatas()->GetCoreRewardId(), "40");

    LoadStage(R"("waves": null)");
    EXPECT_EQ(config.DropRewardDatas()->GetCoreRewardId(), std::nullopt);
}

}  // namespace
}  // namespace Orbisvale::Data::CMS
