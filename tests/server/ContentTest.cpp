/*
 * Checks the content that the server reads at its start and hands out over HTTP. Some tests follow
 * ids, codes and drops from one answer to another and see that they meet. Others copy the default
 * content into the test's own folder, point options.contentFolder at the copy, damage it and
 * Restart: a mistake in the data must stop the start with a message, while a page with bad bytes
 * is served with them replaced. ReplaceBadUtf8 is then tested by itself.
 */
#include <gmock/gmock.h>

#include <set>

#include "ServerTest.h"
#include "server/common/Files.h"
#include "server/common/Text.h"
#include "server/content/Content.h"

namespace Server {
namespace {

using ServedContent = ServerTest;
using testing::HasSubstr;

// Throws when no row fits, so that a reference to nothing fails the test and names the key. Json
// compares types as well, so 1 does not match "1".
Json RowWith(const Json& rows, const std::string& key, const Json& value) {
    for (const Json& row : rows) {
        if (row.at(key) == value) return row;
    }
    throw std::out_of_range("no row with " + key + " " + value.dump());
}

TEST_F(ServedContent, EverySkillLevelChangesItsNumbersAndQuotesThem) {
    const Json skills = Guest().Get("battles/settings")["skills"];
    std::map<std::string, std::set<std::string>> numbersByCode;
    for (Json row : skills) {
        const std::string code = row["skillCode"];
        const bool hasLevels = row["skillCategory"] == "combat" || row["skillCategory"] == "enhance";
        EXPECT_TRUE(row["value"] > 0 || row["value2"] > 0 || row["effect"] != "{}") << code << " is never offered";
        if (!hasLevels) continue;
        // What differs between levels in any case is taken out, so that the numbers are left to
        // tell them apart. Two levels with the same numbers fall together in the set, which then
        // holds fewer than 5.
        for (const char* key : {"id", "skillCode", "description"}) row.erase(key);
        // EHC-03.2 is filed under EHC-03.
        numbersByCode[code.substr(0, code.find('.'))].insert(row.dump());
    }
    EXPECT_FALSE(numbersByCode.empty());
    for (const auto& [code, levels] : numbersByCode) EXPECT_EQ(levels.size(), 5U) << code;

    const Json ironSkin = RowWith(skills, "skillCode", "EHC-03.2");
    // The value is negative for less damage: -0.1 gives 10. It is rounded, as a product of doubles
    // may land just beside the whole number.
    const auto percent = std::lround(-100 * ironSkin["value"].get<double>());
    EXPECT_EQ(ironSkin["description"], "You take " + std::to_string(percent) + "% less damage.");
}

TEST_F(ServedContent, GearAndSynergiesNameTheRightSkillRows) {
    const Client guest = Guest();
    server->GrantAll();
    const Json settings = guest.Get("battles/settings");
    const Json heroes = guest.Get("heroes")["items"];
    const Json weapons = guest.Get("weapons")["items"];
    // Some ids may come as numbers and others as text; parsing turns "7" into 7, without which
    // RowWith would find nothing.
    const auto codeOf = [&](const Json& id) -> std::string {
        return RowWith(settings["skills"], "id", id.is_string() ? Json::parse(id.get<std::string>()) : id)["skillCode"];
    };

    std::set<std::string> used;
    for (const Json& hero : heroes) {
        for (const Json& talent : hero["skills"]) used.insert(codeOf(talent["skillId"]));
    }
    for (const Json& weapon : weapons) used.insert(codeOf(weapon["skillId"]));
    // The set is sorted and holds each code once, so this also shows that no other skill is used.
    EXPECT_THAT(used, testing::ElementsAre("TAL-01.1", "TAL-02.1", "TAL-03.1", "TAL-04.1", "TAL-05.1", "TAL-06.1",
                                           "TAL-07.1", "WU01.1", "WU02.1", "WU03.1", "WU04.1"));

    EXPECT_FALSE(settings["synergySkills"].empty());
    for (const Json& synergy : settings["synergySkills"]) {
        // The condition is JSON inside a string and needs a parse of its own.
        const Json condition = Json::parse(synergy["condition"].get<std::string>());
        EXPECT_THAT(codeOf(synergy["synergyCode"]), testing::StartsWith("SYN-"));
        EXPECT_THAT(codeOf(synergy["skillId"]), testing::EndsWith(".5"));
        EXPECT_THAT(codeOf(condition["skill_2_id"]), testing::EndsWith(".5"));
        // RowWith throws if no hero has the element, as the synergy could then never be met.
        EXPECT_NO_THROW(RowWith(heroes, "elementId", std::stoi(condition["hero_element"].get<std::string>())));
    }
    EXPECT_EQ(settings["heroLevel"][1]["level"], 1);
}

TEST_F(ServedContent, WavesRepeatTheDropsOfTheSettingsAndEachHasALimit) {
    const Client guest = Guest();
    const Json enemies = guest.Get("battles/settings")["enemies"];
    const Json stages = guest.Get("maps")["items"];
    // With no stages the loops that follow would check nothing and pass.
    ASSERT_FALSE(stages.empty());
    for (const Json& stage : stages) {
        for (const Json& wave : stage["waves"]) {
            EXPECT_EQ(wave["isMiniBossWave"], wave["bossSpawnDelay"] > 0);
            EXPECT_LT(wave["bossSpawnDelay"], stage["normalSurvivalTime"]);
            for (const Json& enemy : wave["enemies"]) {
                EXPECT_EQ(enemy["rewards"], RowWith(enemies, "enemyId", enemy["enemyId"])["rewards"]);
                for (const Json& reward : enemy["rewards"]) {
                    // A drop without a limit row fails too, by the exception from RowWith.
                    EXPECT_GT(RowWith(stage["MapWaveItemLimit"], "itemId", reward["itemId"])["maxLimit"], 0);
                }
            }
        }
    }
}

TEST_F(ServedContent, AMistakeStopsTheStartAndIsNamed) {
    // The place is a JSON pointer: assigning there replaces a value or, as with "strenght", adds a
    // key that the content must not have.
    const struct {
        const char* file;
        const char* place;
        Json value;
        const char* complaint;
    } mistakes[] = {
        {"heroes.json", "/heroes/0/talents/1", "TAL-99",
         R"(heroes.json/heroes/0/talents/1: there is no skill "TAL-99")"},
        {"heroes.json", "/heroes/1/stats/strenght", 3, R"(unknown key "strenght")"},
        {"weapons.json", "/weapons/0/ultimate", "CBT-01", R"("CBT-01" is not a weapon skill)"},
        {"skills.json", "/skills/0/element", "Steam", R"(there is no element "Steam")"},
        {"skills.json", "/skills/0/value", {1, 2}, "must list 5 levels"},
        {"skills.json", "/skills/1/id", 101, "another skill has this id"},
        {"enemies.json", "/enemies/0/drops/0/item", "Gold", R"(there is no item "Gold")"},
        {"stages.json", "/0/waves/0/enemies/E99", 1, R"(there is no enemy "E99")"},
        {"stages.json", "/0/spawnRules/0/enemies/B01", 1, "boss appears only in its arena"},
        {"stages.json", "/1/dropLimits/Key", 2, "three keys"},
        {"shop.json", "/packages/0/unlocks/0", "H09", R"(there is no hero or weapon "H09")"},
        {"skills.json", "/synergys", Json::array(), R"(unknown key "synergys")"},
        {"elements.json", "/elements/0/name", "Steam", R"(elements/0/name: must be "Arcane" or)"},
        {"pages.json", "/2/file", "tutorial.html", R"(must list "tutorial.html" once)"},
        {"news.json", "/0/banner", "../shop.json", R"(there is no file "../shop.json")"},
        {"news.json", "/0/banner", "ruins-banner.svg",
         "names an SVG, which the game does not read: SVG is baked into PNG"},
    };
    const auto copy = folder / "content";
    std::filesystem::copy(DefaultContentFolder(), copy, std::filesystem::copy_options::recursive);
    options.contentFolder = copy;
    for (const auto& mistake : mistakes) {
        // Kept as text and written back after the check, so that only one mistake is in the copy
        // at a time.
        const std::string sound = ReadFile(copy / mistake.file);
        Json broken = Json::parse(sound);
        broken[Json::json_pointer(mistake.place)] = mistake.value;
        WritePrivateFile(copy / mistake.file, broken.dump());
        EXPECT_THAT([&] { Restart(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake.complaint)));
        WritePrivateFile(copy / mistake.file, sound);
    }
    // With all put right the copy loads, so the failures came from the mistakes and not from the
    // copying.
    EXPECT_NO_THROW(Restart());

    WritePrivateFile(copy / "checkout/result.html", "<a href='{{url}}'>");
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(R"(for "url")")));
}

TEST_F(ServedContent, APageThatIsNotUtf8IsShownAndNamed) {
    const auto copy = folder / "content";
    std::filesystem::copy(DefaultContentFolder(), copy, std::filesystem::copy_options::recursive);
    options.contentFolder = copy;
    // As a page saved in Latin-1 would be, and one cut in the middle of a letter.
    WritePrivateFile(copy / "pages/terms-of-service.html", "<p>Caf\xe9 \xab terms \xbb</p>");
    // The literal is split because F is a hex digit and would be read as part of \x9c. The cut
    // letter starts at byte 3 + 3 + 5 = 11, after the tag, the opening quote and "Forge".
    WritePrivateFile(copy / "news/forge.html",
                     "<p>\xe2\x80\x9c"
                     "Forge\xe2\x80</p>");
    WritePrivateFile(copy / "checkout/result.html", "<h1>{{headline}}</h1><a href='{{link}}'>\xff</a>");
    Restart();

    const Client guest = Guest();
    const Json terms = guest.Get("pages/terms-of-service");
    EXPECT_EQ(terms["content"], "<p>Caf\uFFFD \uFFFD terms \uFFFD</p>");
    // A page with replaced letters can still be marked as read.
    guest.Send("POST", "pages/terms-of-service/read").Data();
    EXPECT_TRUE(guest.Get("pages/terms-of-service")["lastReadDate"].is_string());
    EXPECT_EQ(RowWith(guest.Get("news"), "key", "forge")["content"], "<p>\u201CForge\uFFFD</p>");

    EXPECT_THAT(Announced(), testing::AllOf(HasSubstr("pages/terms-of-service.html is not UTF-8 from byte 6 on"),
                                            HasSubstr("news/forge.html is not UTF-8 from byte 11 on"),
                                            HasSubstr("checkout/result.html is not UTF-8 from byte 40 on")));
}

TEST(ReplaceBadUtf8, OneReplacementForEachPieceThatCannotBeRead) {
    // firstBad counts bytes from 0 in the text as given, and is nullopt for sound text, which
    // comes back unchanged. Bytes that begin a letter properly but stop short share one U+FFFD, as
    // the three of F0 9F 98 do; bytes that can neither begin nor continue a letter get one each.
    const struct {
        std::string_view text;
        std::string_view shown;
        std::optional<std::size_t> firstBad;
    } cases[] = {
        {"plain \u00e9 \u20ac \U0001F600", "plain \u00e9 \u20ac \U0001F600", std::nullopt},
        {"caf\xe9", "caf\uFFFD", 3},
        {"\xe2\x82"
         "a",
         "\uFFFDa", 0},                                       // A letter cut short is one piece.
        {"a\xc0\xaf", "a\uFFFD\uFFFD", 1},                    // An overlong form, byte by byte.
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD", 0},            // A surrogate.
        {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD", 0},  // Past U+10FFFF.
        {"\xf0\x9f\x98", "\uFFFD", 0},
        {"ok\x80\xbf", "ok\uFFFD\uFFFD", 2},
    };
    for (const auto& [text, shown, firstBad] : cases) {
        const CheckedText checked = ReplaceBadUtf8(text);
        EXPECT_EQ(checked.text, shown) << testing::PrintToString(text);
        EXPECT_EQ(checked.firstBadByte, firstBad) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace Server
