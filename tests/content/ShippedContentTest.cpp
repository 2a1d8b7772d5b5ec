// The content of data/, as the game sees it. A slip here fails without an error in play: an enemy stands still, a card
// is never offered, a stage cannot be won.

#include <algorithm>
#include <map>
#include <set>

#include "ContentTest.h"
#include "engine/core/Text.h"

namespace Orbisvale::Data::CMS {
namespace {

class ShippedContent : public ContentTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can count on loaded
    // tables.
    void SetUp() override {
        ContentTest::SetUp();
        game.Backend().GrantAll();
        ASSERT_TRUE(Load());
        // Drops what loading wrote, so that the checks of the log judge only what comes after it.
        game.log.clear();
    }

    // Some getters report a bad value in the log and still return something. Checking the log
    // after each test catches those, even where the test drops the result.
    void TearDown() override {
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
        EXPECT_FALSE(game.Logged("Invalid damage type"));
    }

    /// Throws when there is none.
    template <class Table>
    static auto Row(const std::shared_ptr<Table>& table, const std::string& id) {
        // Some callers drop the row: the exception alone, which ends the test as failed, is their
        // check that the id leads somewhere.
        auto row = table->GetDataByID(id);
        if (!row) throw std::out_of_range(table->FileName() + " has no row " + id);
        return row;
    }

    Rows<SkillModel> Levels(std::string_view code) const {
        Rows<SkillModel> levels = config.SkillDatas()->Datas();
        // Works on a copy of the list, so the table keeps its rows. The code is the one without
        // the level, which is why all levels of a skill stay.
        std::erase_if(levels, [&](const auto& skill) { return skill->SkillCode() != code; });
        EXPECT_FALSE(levels.empty()) << code;
        return levels;
    }

    /// How many of each kind of pickup the loaded stage's waves drop on average, within its caps.
    std::map<EPickupType, float> ExpectedDrops(const MapModel& stage) const {
        // Summed by item over the whole stage first, because the cap holds for an item's total and
        // not for one wave. The stage must be the loaded one, or the reward rows would be
        // another's.
        std::map<std::string, float> byItem;
        for (const auto& wave : stage.Waves()) {
            for (const auto& enemy : wave->enemies) {
                for (const std::string& id :
                     Row(config.EnemyDatas(), std::to_string(enemy->enemyId))->DropRewardIDs()) {
                    const auto reward = Row(config.DropRewardDatas(), id);
                    // A rate of 0.1 on 50 enemies adds 5 and a rate of 0.2 on 20 more adds 4, so
                    // the item comes to 9 before its cap.
                    byItem[reward->ItemID()] += reward->Rate() * static_cast<float>(enemy->amount);
                }
            }
        }
        std::map<EPickupType, float> drops;
        for (const auto& [itemId, count] : byItem) {
            // A cap of 0 would take the item out of the sum below without a word, so a dropped
            // item without a positive limit fails here.
            const int cap = stage.DropRewardLimit().ValueOr(itemId);
            EXPECT_GT(cap, 0) << "item " << itemId;
            // The 9 of above under a cap of 6 counts as 6. Items of the same kind are added up
            // after each has been capped.
            drops[config.GetDropItemDataById(std::stoi(itemId))->GetPickupType()] += std::min<float>(count, cap);
        }
        return drops;
    }
};

TEST_F(ShippedContent, HasTenElementsOfWhichFireAndIceHaveEffects) {
    const auto elements = config.ElementDatas();
    EXPECT_EQ(elements->Datas().size(), 10U);
    for (const EElement element : Engine::EnumValues<EElement>()) {
        const auto row = elements->GetElementData(element);
        ASSERT_TRUE(row) << Engine::EnumName(element);
        // No id equals the number of its enum value, so casting an id straight to EElement would
        // give the wrong element. Ids have to go through the table.
        EXPECT_NE(row->ID(), std::to_string(static_cast<int>(element)));
        // Holds both ways: Fire and Ice must have an effect, and the others must not.
        EXPECT_EQ(row->ElementEffect() != nullptr, element == EElement::Fire || element == EElement::Ice);
    }
    EXPECT_LE(elements->GetElementData(EElement::Fire)->ElementEffect()->EffectValue(), 1);
}

TEST_F(ShippedContent, HeroesAndWeaponsAreFitToFight) {
    int position = 0;
    for (const auto& level : config.HeroLevelDatas()->Datas()) {
        // Levels count up from 0 without a gap or a repeat, so a row's level is also its place in
        // the table, which is how GetLevelData looks it up.
        EXPECT_EQ(level->Level(), position++);
        EXPECT_GT(level->NeededExp(), 0);
    }

    EXPECT_FALSE(config.HeroDatas()->Datas().empty());
    for (const auto& hero : config.HeroDatas()->Datas()) {
        SCOPED_TRACE(hero->Code());
        // The result is not needed; an unknown element id throws.
        Row(config.ElementDatas(), std::to_string(hero->HeroData()->elementId));
        EXPECT_EQ(hero->Skills().size(), 2U);
        for (const auto& talent : hero->Skills()) {
            EXPECT_EQ(Row(config.SkillDatas(), std::to_string(talent->skillId))->SkillCategory(),
                      ESkillCategory::Talent);
        }
        const std::vector steps{hero->VitalityAdd(), hero->Str_Add(), hero->Intelligence_Add(),
                                hero->MovementSpeedAdd()};
        // At least two of the four must grow: {2, 0, 1, 0} passes and {2, 0, 0, 0} does not.
        EXPECT_THAT(steps, testing::Contains(testing::Gt(0)).Times(testing::Ge(2)));
    }

    EXPECT_FALSE(config.WeaponDatas()->Datas().empty());
    for (const auto& weapon : config.WeaponDatas()->Datas()) {
        SCOPED_TRACE(weapon->Code());
        Row(config.ElementDatas(), std::to_string(weapon->WeaponData()->elementId));
        const auto ultimate = Row(config.SkillDatas(), weapon->SkillId());
        EXPECT_EQ(ultimate->SkillCategory(), ESkillCategory::Weapon);
        EXPECT_EQ(ultimate->SkillType(), ESkillType::Active);
        EXPECT_THAT(weapon->WeaponData()->damageType, testing::AnyOf(1, 2, 3));
        EXPECT_LE(weapon->WeaponRange(), 20);
        const std::vector factors{weapon->StrengthModify(), weapon->IntelligenceModify(), weapon->AttackSpeedModify(),
                                  weapon->CriticalRateModify(), weapon->CriticalFactorModify()};
        EXPECT_THAT(factors, testing::Each(testing::Gt(0)));
    }
}

TEST_F(ShippedContent, EverySkillLevelCanBeReachedAndOffered) {
    const auto skills = config.SkillDatas();
    for (const auto& skill : skills->Datas()) {
        SCOPED_TRACE(skill->FullSkillCode());
        // A lookup gives one row, so of two rows that share an id, or a code and level, one fails
        // here or on the next line.
        EXPECT_EQ(skills->GetDataByID(skill->ID()), skill);
        EXPECT_EQ(skills->GetSkillByCodeLevel(skill->SkillCode(), skill->Level()), skill);
        // Each level above 1 needs the one below it, which rules out gaps: level 3 asks for 2, and
        // 2 asks for 1.
        EXPECT_TRUE(skill->Level() == 1 || skills->GetSkillByCodeLevel(skill->SkillCode(), skill->Level() - 1));
        EXPECT_TRUE(skill->HasValidStats());
        // A skill that says nothing about projectiles passes with "1"; one that gives text which
        // is no whole number fails.
        EXPECT_TRUE(Engine::Text::ParseInt(skill->EffectDict().ValueOr("projectile_count", "1")));
        // Called for what they log when the value is unknown. The elements are checked after the
        // loop, the damage types in TearDown.
        skill->SkillElement();
        skill->DamageType();
    }
    EXPECT_FALSE(game.Logged("not found")) << "a skill has an unknown element";

    // These spend their hits. The others may say 0, which keeps the line off their cards.
    for (const char* code : {"CBT-02", "CBT-03", "CBT-04", "CBT-05", "SYN-01", "SYN-02", "TAL-06", "TAL-07"}) {
        for (const auto& skill : Levels(code)) EXPECT_GE(skill->HitCountMax(), 1) << code;
    }
    for (const char* code : {"CBT-09", "CBT-10"}) {
        for (const auto& skill : Levels(code)) EXPECT_FALSE(skill->EffectDict().Contains("scale")) << code;
    }
    for (const auto& skill : Levels("CBT-09")) EXPECT_LE(skill->Range(), 20);
    // These are the two elements that have an effect, as the first test requires.
    for (const auto& skill : Levels("CBT-05"))
        EXPECT_THAT(skill->SkillElement(), testing::AnyOf(EElement::Fire, EElement::Ice));
    for (const char* code : {"TAL-06", "TAL-07"}) EXPECT_EQ(Levels(code).at(0)->SkillType(), ESkillType::Active);
}

TEST_F(ShippedContent, SomeHeroCanReachEachSynergy) {
    EXPECT_FALSE(config.SynergyDatas().empty());
    for (const auto& synergy : config.SynergyDatas()) {
        const auto& condition = synergy->ExtraDataDict();
        const auto result = Row(config.SkillDatas(), synergy->synergyCode);
        // The skill that a synergy leads to has a single level.
        EXPECT_EQ(Levels(result->SkillCode()).size(), 1U);
        // The first source skill has a field of its own, the second is kept as text in the extra
        // data. Both are held to the same rules.
        for (const std::string& id : {std::to_string(synergy->skillId), condition.ValueOr("skill_2_id")}) {
            const auto source = Row(config.SkillDatas(), id);
            // The source may be the highest level or the one just below it. If the highest is 5, a
            // source of level 4 asks about 5 and passes, while one of level 3 asks about 4 and
            // fails.
            EXPECT_TRUE(config.SkillDatas()->IsSkillMaxLevel(source->SkillCode(), source->Level() + 1));
            // Either source skill, looked up by its code, has to lead to the same result.
            EXPECT_EQ(config.GetSynergyOfThisSkill(source->SkillCode()), result->SkillCode());
        }
        // The condition holds an element id, so it goes through the table before it can be
        // compared with a hero's element.
        const EElement element = Row(config.ElementDatas(), condition.ValueOr("hero_element"))->Element();
        EXPECT_GT(std::ranges::count(config.HeroDatas()->Datas(), element, &HeroModel::Element), 0);
    }
}

TEST_F(ShippedContent, EnemiesHaveCodesOfTheirOwnAndCanHurt) {
    std::set<std::string> codes;
    for (const auto& enemy : config.EnemyDatas()->Datas()) {
        SCOPED_TRACE(enemy->Code());
        // insert reports false for a code that is already in the set, so a repeated code fails at
        // the second enemy.
        EXPECT_TRUE(codes.insert(enemy->Code()).second);
        EXPECT_FALSE(Engine::Text::ParseInt(enemy->Code()));
        EXPECT_GT(enemy->Vitality(), 0);
        EXPECT_GT(enemy->AttackRange(), 0);
        // The radius matters for area attacks alone; other enemies may leave it at 0.
        EXPECT_TRUE(enemy->AttackType() != EAttackType::AOE || enemy->DamageRadius() > 0.5f);
        enemy->Element();
        enemy->DamageType();
    }
    EXPECT_FALSE(game.Logged("not found")) << "an enemy has an unknown element";
}

TEST_F(ShippedContent, EveryStageCanBeWon) {
    for (const int id : {11, 12}) EXPECT_EQ(config.GetDropItemDataById(id)->GetPickupType(), EPickupType::Consumable);
    EXPECT_FALSE(config.MapDatas()->Datas().empty());
    for (const auto& stage : config.MapDatas()->Datas()) {
        SCOPED_TRACE(stage->MapCode());
        // Waves, automatic behaviours and drops below are those of the loaded stage, so each turn
        // has to load its own first.
        config.LoadMapData(stage->ID());
        EXPECT_LE(stage->NormalSurvivalTime(), 900);
        EXPECT_TRUE(config.MapUnlockedDatas()->MapProgressData()->GetProgressByMapId(stage->MapData()->id));
        // The boss is used from here on, so a stage without one ends the test.
        ASSERT_TRUE(stage->Boss());
        Row(config.EnemyDatas(), stage->Boss()->ID());

        // Taken as auto because waves and behaviours are different row types that share EnemyDict.
        // Row throws for an enemy that does not exist, and the comparison keeps the boss from
        // turning up among the ordinary enemies.
        const auto checkEnemies = [&](const auto& rows) {
            for (const auto& row : rows) {
                for (const auto& [id, amount] : row->EnemyDict())
                    EXPECT_NE(Row(config.EnemyDatas(), id)->ID(), stage->Boss()->ID());
            }
        };
        checkEnemies(config.WaveDatas()->Datas());
        checkEnemies(config.WaveDatas()->MiniBossWave());
        checkEnemies(config.AutoBehaviorDatas()->Datas());

        auto drops = ExpectedDrops(*stage);
        // Indexing a kind that never drops gives 0, so it fails the check and does not throw. Keys
        // at a rate of 0.05 from 80 enemies make 4; a cap of 3 still passes, a cap of 2 does not.
        EXPECT_GE(drops[EPickupType::Key], 3);
        EXPECT_GT(drops[EPickupType::Core], 0);
        EXPECT_TRUE(config.DropRewardDatas()->GetCoreRewardId());
    }
}

}  // namespace
}  // namespace Orbisvale::Data::CMS
