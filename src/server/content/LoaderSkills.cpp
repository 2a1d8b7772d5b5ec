/*
 * Turns skills.json into one row for each level of each skill, and into the synergies that join
 * those skills. The skills must come first, because a synergy finds its rows through the catalogue
 * and the level counts that adding a skill leaves behind. Numbers that vary by level are resolved
 * while a row is built, so its values, effect and description agree. Elements must be loaded
 * earlier, since skills and synergies look theirs up.
 */
#include <fmt/format.h>

#include <cmath>

#include "server/common/Text.h"
#include "server/content/Loader.h"

namespace Server {
namespace {

/// A row's id is its skill's id followed by one digit, the level.
constexpr int kRowsPerSkill = 10;

/// One level of a skill whose numbers are each either a list by level or the same for all levels.
struct SkillLevel {
    const Field& skill;
    int level;
    int levelCount;

    // A list needs exactly one entry per level, the first for level 1: at level 2, [10, 15, 20]
    // gives 15. The indexing relies on Fail not returning when the length is wrong.
    Field Pick(const Field& number) const {
        if (!number.IsList()) return number;
        const auto byLevel = number.Items();
        if (std::ssize(byLevel) != levelCount) number.Fail(fmt::format("must list {} levels", levelCount));
        return byLevel[static_cast<std::size_t>(level - 1)];
    }

    // An absent number becomes 0, so in a row it looks the same as a written 0.
    double Number(std::string_view key) const { return skill.Has(key) ? Pick(skill[key]).Number() : 0; }

    /// The game reads a flat object of texts, inside a text.
    std::string Effect() const {
        Json effect = Json::object();
        for (const auto& [key, number] : skill.MembersOf("effect")) {
            // The count must be whole and at least 1; the others may be fractions, and {:g} drops
            // trailing zeros, so 1.50 becomes "1.5".
            effect[key] = key == "projectile_count" ? std::to_string(Pick(number).Integer(1))
                                                    : fmt::format("{:g}", Pick(number).Number());
        }
        return effect.dump();
    }

    /// "{{range}}" quotes a number, without its sign, and "{{value%}}" quotes it as a percentage.
    std::string Description() const {
        return FillIn(skill["description"].Text(), [&](std::string key) {
            const bool isPercent = key.ends_with('%');
            if (isPercent) key.pop_back();
            // A number of the effect hides one of the same name on the skill itself.
            const bool isEffect = skill.Has("effect") && skill["effect"].Has(key);
            // With a value of -0.25, "{{value%}}" becomes "25%" and "{{value}}" becomes "0.25".
            const double number = std::abs(Pick(isEffect ? skill["effect"][key] : skill[key]).Number());
            return isPercent ? fmt::format("{:g}%", number * 100) : fmt::format("{:g}", number);
        });
    }
};

}  // namespace

void Loader::LoadSkills() {
    const Field file = Open("skills.json");
    file.AllowOnly({"skills", "synergies"});
    for (const Field& skill : file["skills"].Items()) AddSkill(skill);
    battleSettings["skills"] = skills.Records();
    battleSettings["synergySkills"] = Synergies(file);
}

void Loader::AddSkill(const Field& skill) {
    skill.AllowOnly({"id", "code", "name", "description", "category", "type", "element", "damageType", "cast", "target",
                     "levels", "value", "value2", "cooldown", "cooldown2", "range", "hits", "effect"});
    if (skill.Has("effect")) {
        skill["effect"].AllowOnly(
            {"projectile_count", "projectile_speed", "scale", "blast_range", "elemental_effect_chance"});
    }
    const Json common = {
        {"name", skill["name"].Text()},
        {"skillCategory", skill["category"].OneOf({"combat", "enhance", "talent", "weapon", "synergy"})},
        {"skillType", skill["type"].OneOf({"active", "autocast", "passive"})},
        {"skillElement", elements.Find(skill["element"])["id"]},
        {"damageType", skill.Has("damageType") ? skill["damageType"].OneOf({"physic", "magic"}) : "magic"},
        {"skillCastType", skill["cast"].Text()},
        {"targetBehavior", skill["target"].Text()}};

    // Nine at most, because the level must fit in the id's last digit: skill 12 at level 3 is 123,
    // but a level 10 would give 130, in skill 13's range.
    const int levelCount = skill.Has("levels") ? skill["levels"].Integer(1, kRowsPerSkill - 1) : 1;
    for (int level = 1; level <= levelCount; ++level) {
        const SkillLevel numbers{skill, level, levelCount};
        const int id = IdOf(skill) * kRowsPerSkill + level;
        const std::string fullCode = fmt::format("{}.{}", skill["code"].Text(), level);
        Json row = common;
        row["id"] = id;
        row["skillCode"] = fullCode;
        row["description"] = numbers.Description();
        row["effect"] = numbers.Effect();
        row["hitCountMax"] = skill.Has("hits") ? numbers.Pick(skill["hits"]).Integer(1) : 0;
        for (const char* key : {"value", "value2", "cooldown", "cooldown2", "range"}) row[key] = numbers.Number(key);
        skills.Add(skill, fullCode, id, std::move(row));
    }
    // The count is also the highest level, from which TopLevelOf rebuilds the code of the last
    // row.
    skillLevels[skill["code"].Text()] = levelCount;
}

// Takes a skill's code without a level; an empty category accepts any kind.
const Json& Loader::TopLevelOf(const Field& code, std::string_view category) const {
    const auto levels = skillLevels.find(code.Text());
    if (levels == skillLevels.end()) code.Fail(fmt::format("there is no skill \"{}\"", code.Text()));
    const Json& row = skills.Find(code, fmt::format("{}.{}", code.Text(), levels->second));
    if (!category.empty() && row["skillCategory"] != category) {
        code.Fail(fmt::format("\"{}\" is not a {} skill", code.Text(), category));
    }
    return row;
}

Json Loader::Synergies(const Field& file) const {
    Json synergies = Json::array();
    for (const Field& entry : file.ItemsOf("synergies")) {
        const Json& result = TopLevelOf(entry["skill"], "synergy");
        // Ids go in as texts, and the whole condition is then dumped into a text of its own: a row
        // id of 123 is quoted as "123".
        const Json condition = {{"hero_element", elements.Find(entry["heroElement"])["id"].dump()},
                                {"skill_2_id", TopLevelOf(entry["with"], "")["id"].dump()}};
        // Numbered from 1 in file order, so an entry inserted earlier shifts the ids after it.
        synergies.push_back({{"id", synergies.size() + 1},
                             {"name", result["name"]},
                             {"synergyCode", result["id"].dump()},
                             {"skillId", TopLevelOf(entry["replaces"], "")["id"]},
                             {"condition", condition.dump()}});
    }
    return synergies;
}

}  // namespace Server
