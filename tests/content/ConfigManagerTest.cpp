/*
 * Checks how the config manager fills its tables from the backend: the order of requests, what a
 * failed or repeated load leaves behind, and which lookups work before a load. The fixture signs a
 * guest in and empties the request list, so TakeRoutes() shows just what a step asked for. Replies
 * are scripted for the next request of a route, after which the local server answers as usual.
 */
#include "ContentTest.h"

namespace Orbisvale::Data {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ContentLoading = ContentTest;

// In the order of a full load; several tests compare against it exactly.
const std::vector<std::string> kEveryRoute{"heroes", "battles/settings", "weapons", "maps", "maps/progress"};

TEST_F(ContentLoading, AsksOneRouteAfterAnotherAndOnlyOnce) {
    // Holding back the second reply shows that the third request waits for it.
    game.DelayNextReply("GET", "battles/settings", 2);
    const auto first = config.LoadDatas();
    game.Advance(1);
    EXPECT_THAT(TakeRoutes(), ElementsAre("heroes", "battles/settings"));

    // Joins the load in progress: both callers get its result, and the remaining routes are asked
    // for once.
    const auto joined = config.LoadDatas();
    EXPECT_FALSE(joined.IsDone());
    EXPECT_TRUE(game.Await(joined));
    EXPECT_TRUE(first.Get());
    EXPECT_THAT(TakeRoutes(), ElementsAre("weapons", "maps", "maps/progress"));

    EXPECT_TRUE(config.LoadDatas().Get());
    game.Advance(1);
    EXPECT_THAT(TakeRoutes(), IsEmpty());
}

TEST_F(ContentLoading, AForcedLoadSwapsTablesWhileReadersKeepTheOldOnes) {
    ASSERT_TRUE(Load());
    // Waves belong to one map and stay unset until a map is chosen.
    config.LoadMapData(config.MapDatas()->Datas().at(0)->ID());
    const auto heroes = config.HeroDatas();
    const auto waves = config.WaveDatas();
    TakeRoutes();

    const auto reload = config.LoadDatas(true);
    // The manager has fresh, empty tables before any reply arrives, while `heroes` and `waves`
    // still hold the old ones.
    EXPECT_THAT(config.HeroDatas()->Datas(), IsEmpty());
    EXPECT_TRUE(game.Await(reload));
    EXPECT_EQ(TakeRoutes(), kEveryRoute);
    EXPECT_EQ(IdsOf(config.HeroDatas()->Datas()), IdsOf(heroes->Datas()));
    // A reload doesn't choose a map again, so the new wave table stays empty until LoadMapData is
    // called.
    EXPECT_THAT(config.WaveDatas()->Datas(), IsEmpty());
    EXPECT_THAT(waves->Datas(), testing::Not(IsEmpty()));
}

TEST_F(ContentLoading, RecoversFromEachRequestFailing) {
    const std::pair<int, std::string> failures[] = {{500, "{}"}, {200, R"({"statusCode":200,"data":null})"}};
    for (const std::string& route : kEveryRoute) {
        for (const auto& [status, body] : failures) {
            SCOPED_TRACE(route + " " + body);
            game.Backend().ScriptReply("GET", route, {status, body});
            // Only the heroes and the settings decide the result. With weapons, maps or progress
            // failing, the load still reports success and leaves a gap.
            EXPECT_EQ(Load(true), route != "heroes" && route != "battles/settings");

            if (route.starts_with("maps")) {
                EXPECT_TRUE(config.MapDatas()->Datas().empty() || !config.MapUnlockedDatas()->MapProgressData());
                // The load with the missing map data counted as done, so a plain Load() wouldn't
                // ask again; this call fetches the maps and the progress by themselves.
                game.Await(config.LoadMapAndProgressDataAsync());
            } else {
                EXPECT_TRUE(Load());
            }
            EXPECT_FALSE(config.HeroDatas()->Datas().empty());
            EXPECT_FALSE(config.SynergyDatas().empty());
            EXPECT_FALSE(config.WeaponDatas()->Datas().empty());
            EXPECT_FALSE(config.MapDatas()->Datas().empty());
            EXPECT_FALSE(config.MapUnlockedDatas()->Datas().empty());
        }
    }
}

TEST_F(ContentLoading, ALoadThatThrowsIsNotRemembered) {
    game.Backend().ScriptReply("GET", "maps", {200, "<html>"});
    EXPECT_THROW(Load(), Engine::JsonError);
    TakeRoutes();
    EXPECT_TRUE(Load());
    // Starts again at the first route instead of going on from the one that threw.
    EXPECT_EQ(TakeRoutes(), kEveryRoute);
}

TEST_F(ContentLoading, ReloadingOneTableNeverPassesForAFullLoad) {
    game.Await(config.ForceLoadDatas());
    EXPECT_THAT(TakeRoutes(), ElementsAre("heroes"));
    ASSERT_TRUE(Load());
    EXPECT_EQ(TakeRoutes(), kEveryRoute);

    Serve("heroes", R"({"items": null})");
    game.Await(config.ForceLoadDatas());
    ASSERT_TRUE(Load());
    EXPECT_EQ(config.HeroDatas()->Datas().size(), 1U);

    // The failed reload leaves the table empty, so the plain load that follows has to notice this
    // and fetch the weapon again.
    Serve("weapons", "{}");
    EXPECT_FALSE(game.Await(config.WeaponDatas()->LoadDataFromCMS()));
    EXPECT_THAT(config.WeaponDatas()->Datas(), IsEmpty());
    ASSERT_TRUE(Load());
    EXPECT_EQ(config.WeaponDatas()->Datas().size(), 1U);
}

TEST_F(ContentLoading, OverlappingLoadsDoubleNothing) {
    const auto first = config.LoadDatas(true);
    EXPECT_TRUE(Load(true));
    EXPECT_TRUE(game.Await(first));

    const auto weapons = config.WeaponDatas();
    // Both calls fill the same table at once; if each just added its rows, the weapon would be
    // there twice.
    game.Await(Engine::WhenAll(std::vector{weapons->LoadDataFromCMS(), weapons->LoadDataFromCMS()}));
    EXPECT_EQ(weapons->Datas().size(), 1U);
}

TEST_F(ContentLoading, TheFirstSynergyWinsAndAnUnknownSkillFailsTheLoad) {
    const auto settingsWith = [](std::string_view synergies) {
        return fmt::format(R"({{"synergySkills": [{}], "skills": [{{"id": 1, "skillCode": "A.5"}},
            {{"id": 2, "skillCode": "B.5"}}, {{"id": 3, "skillCode": "C.5"}}, {{"id": 8, "skillCode": "S.1"}},
            {{"id": 9, "skillCode": "T.1"}}]}})",
                           synergies);
    };
    // The first three entries are incomplete and get skipped. Code 9 is skill 9, "T.1", and its
    // first complete entry pairs skills 1 and 2, so B leads to T. The second entry with code 9 is
    // ignored, so C gets S from code 8. That entry names skill 2 as well, but B already has its
    // synergy.
    ASSERT_TRUE(LoadWithSettings(settingsWith(R"(null, {"skillId": 404, "condition": "{hero_element:1}"}, {},
        {"synergyCode": "9", "skillId": 1, "condition": "{hero_element:1, skill_2_id:2}"},
        {"synergyCode": "9", "skillId": 3, "condition": "{hero_element:1, skill_2_id:3}"},
        {"synergyCode": "8", "skillId": 3, "condition": "{hero_element:1, skill_2_id:2}"})")));
    EXPECT_EQ(config.GetSynergyOfThisSkill("B"), "T");
    EXPECT_EQ(config.GetSynergyOfThisSkill("C"), "S");
    EXPECT_EQ(config.GetSynergyOfThisSkill("T"), std::nullopt);
    TakeRoutes();

    EXPECT_FALSE(LoadWithSettings(
        settingsWith(R"({"synergyCode": "9", "skillId": 1, "condition": "{hero_element:1, skill_2_id:404}"})")));
    EXPECT_TRUE(game.Logged(" Data with ID 404 not found."));
    // The load stops at the settings, so weapons and maps are not asked for.
    EXPECT_THAT(TakeRoutes(), ElementsAre("heroes", "battles/settings"));
}

TEST_F(ContentLoading, LookUpsAnswerNothingBeforeALoadAndAnUnknownStageChangesNothing) {
    config.LoadMapData("1");
    EXPECT_FALSE(config.WaveDatas());
    EXPECT_FALSE(config.GetDropItemDataById(1));
    EXPECT_THAT(config.SynergyDatas(), IsEmpty());

    ASSERT_TRUE(Load());
    const auto waves = config.WaveDatas();
    config.LoadMapData("");
    EXPECT_EQ(config.WaveDatas(), waves);
    EXPECT_FALSE(config.GetDropItemDataById(404));
}

TEST_F(ContentLoading, SettingsAreAskedForWithoutAToken) {
    Serve("settings", R"([{"key": "season", "value": "2"}])");
    game.Await(config.LoadSettingData());
    EXPECT_EQ(game.Backend().TakeRequests().at(0).bearer, "");
    EXPECT_EQ(config.GameSettingsData()->GameSettings->at(0)->value, "2");

    // A null reply counts as a successful load, yet it clears the settings that were there.
    Serve("settings", "null");
    EXPECT_TRUE(game.Await(config.GameSettingsData()->LoadDataFromCMS()));
    EXPECT_FALSE(config.GameSettingsData()->GameSettings);
}

}  // namespace
}  // namespace Orbisvale::Data
