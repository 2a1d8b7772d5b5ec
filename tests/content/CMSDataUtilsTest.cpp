/*
 * Checks how text from the content tables becomes enum values, numbers and dictionaries. The first
 * two tests cover codes that are understood and codes that fall back to a default, with the
 * harness's log telling a silent fallback from a reported one. The last shows what a plain
 * splitter makes of text that is only roughly JSON.
 */
#include "content/CMSDataUtils.h"

#include <gmock/gmock.h>

#include "support/engine/EngineHarness.h"

namespace Orbisvale::Data::CMS::CMSDataUtils {
namespace {

TEST(CMSDataUtils, CodesIgnoreCaseAndBlanks) {
    EngineHarness engine;
    EXPECT_EQ(ConvertAttackType(" AOE "), EAttackType::AOE);
    EXPECT_EQ(ConvertToDamageType(" MAGIC"), EDamageType::Magic);
    EXPECT_EQ(ConvertToDamageType("3"), EDamageType::Both);
    EXPECT_EQ(ConvertPickupType("Token"), EPickupType::Key);
    EXPECT_EQ(ConvertPickupType("currency"), EPickupType::Currency);
    EXPECT_EQ(ConvertAutoBehaviorTriggerType("timer "), EAutoBehaviorTriggerType::Timer);
    EXPECT_EQ(ConvertSkillCategory("synergy"), ESkillCategory::Synergy);
    EXPECT_EQ(ConvertSkillType("autocast"), ESkillType::AutoCast);
    EXPECT_EQ(ConvertAttackTypeToInt("Single"), 1);
    EXPECT_EQ(ConvertDamageTypeToInt("Magic"), 2);
    EXPECT_THAT(engine.log, testing::IsEmpty());
}

TEST(CMSDataUtils, UnknownCodesFallBackAndSomeSaySo) {
    EngineHarness engine;
    EXPECT_EQ(ConvertAttackType("piercing"), EAttackType::Single);
    EXPECT_EQ(ConvertAutoBehaviorTriggerType(""), EAutoBehaviorTriggerType::Probability);
    EXPECT_EQ(ConvertSkillCategory(""), ESkillCategory::Utility);
    // Numbers are not accepted here as they are for damage types, where "3" means Both.
    EXPECT_EQ(ConvertSkillCategory("1"), ESkillCategory::Utility);
    EXPECT_EQ(ConvertSkillType("2"), ESkillType::Active);
    EXPECT_EQ(ConvertElement("104"), EElement::Arcane);
    EXPECT_THAT(engine.log, testing::IsEmpty());

    // The word falls back to Physic although its number is understood. Its message shows the code
    // trimmed and in lower case, while the other messages keep the spelling.
    EXPECT_EQ(ConvertToDamageType(" Both"), EDamageType::Physic);
    EXPECT_EQ(ConvertPickupType("XP"), EPickupType::None);
    EXPECT_EQ(ConvertAttackTypeToInt("Bouncing"), 0);
    EXPECT_EQ(ConvertDamageTypeToInt("Pure"), 1);
    for (const char* line : {"Invalid damage type ID!!! both", "Invalid pickup type ID!!! XP",
                             "Invalid attack type!!! Bouncing", "Invalid damage type!!! Pure"}) {
        EXPECT_TRUE(engine.Logged(line)) << line;
    }
}

TEST(CMSDataUtils, FlatObjectsAreSplitRatherThanParsed) {
    // Pieces are cut at each comma, even inside quotes, and a piece needs exactly one colon to
    // count. So "a,b" keeps only `a`, while "10:30" and the nested object are dropped. A repeated
    // key takes its last value, and blanks survive only inside quotes.
    const std::pair<std::string_view, TextDictionary> cases[] = {
        {"", {}},
        {"{}", {}},
        {R"( {{ "b": 1.5 , "a":"x", c:true }} )", {{"b", "1.5"}, {"a", "x"}, {"c", "true"}}},
        {R"({\"scale\":\"2\"})", {{"scale", "2"}}},
        {R"({"a":1,"b":2,"a":3})", {{"a", "3"}, {"b", "2"}}},
        {R"({"at":"10:30","inner":{"x":1},"n":2})", {{"n", "2"}}},
        {R"({"list":"a,b",,"padded":" v "})", {{"list", "a"}, {"padded", " v "}}},
    };
    for (const auto& [text, entries] : cases) EXPECT_EQ(ParseJsonToDictionary(text), entries) << text;
}

}  // namespace
}  // namespace Orbisvale::Data::CMS::CMSDataUtils
