/*
 * Reads the JSON files of the content folder into one Content. Open parses a file and hands out a
 * Field over it; the loading methods check its members and fill catalogues, which later methods
 * search by code, so the order of calls in Load matters. What battles need gathers in
 * `battleSettings` and becomes text at the end. Mistakes end the loading through Fail, which names
 * the place to blame, while a page that is not UTF-8 only leaves a note.
 */
#include "server/content/Loader.h"

#include <fmt/format.h>

#include "server/common/Files.h"
#include "server/common/Text.h"

namespace Server {
namespace {

Json EffectRecord(const Field& effect, int elementId) {
    effect.AllowOnly({"name", "seconds", "value", "repeatSeconds", "repeatValue"});
    // An element has at most one effect, so the element's id can serve as the effect's too.
    return {{"id", elementId},
            {"elementId", elementId},
            {"effectName", effect["name"].Text()},
            {"effectDuration", effect["seconds"].Integer(1)},
            {"effectValue", effect["value"].Number()},
            {"effectDuration2", effect.IntegerOr("repeatSeconds", 0)},
            {"effectValue2", effect.NumberOr("repeatValue", 0)},
            {"percentApplyChance", 100},
            {"isActive", true}};
}

Json HeroLevels(const Field& needs) {
    Json levels = Json::array();
    for (const Field& need : needs.Items()) {
        // The game finds a level's row by position and starts at level 1, so the first need also fills row 0.
        if (levels.empty()) levels.push_back({{"level", 0}, {"nextLevel", 1}, {"neededExp", need.Integer(1)}});
        // Row 0 is in place by now, so the size is the level of the next row: needs of 100 and 250
        // give levels 0, 1 and 2 with 100, 100 and 250.
        levels.push_back({{"level", levels.size()}, {"nextLevel", levels.size() + 1}, {"neededExp", need.Integer(1)}});
    }
    if (levels.empty()) needs.Fail("must not be empty");
    return levels;
}

}  // namespace

void Catalogue::Add(const Field& where, const std::string& code, int id, Json record) {
    // The size before the record is added is the index it will get, so nothing may come between
    // this and the push_back below but a failure.
    if (!indexByCode.emplace(code, records.size()).second) where.Fail(fmt::format("a second {} \"{}\"", kind, code));
    if (!ids.insert(id).second) where.Fail(fmt::format("another {} has this id", kind));
    records.push_back(std::move(record));
}

// The result refers into `records`, which a later Add may move, so copy whatever must outlast the
// next Add.
const Json& Catalogue::Find(const Field& where, const std::string& code) const {
    const auto found = indexByCode.find(code);
    if (found == indexByCode.end()) where.Fail(fmt::format("there is no {} \"{}\"", kind, code));
    return records[found->second];
}

namespace {

/// A folder beside the running program, or else in the installed copy.
std::filesystem::path OwnFolder(const std::string& name) {
    // The link leads to the program itself, so the folder is found from whatever directory the
    // program is started.
    const auto own = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::filesystem::exists(own / name) ? own / name : own / "../share/lumbrixdawnway" / name;
}

}  // namespace

std::string DefaultContentFolder() {
    return OwnFolder("data");
}

std::filesystem::path BakedPicturesFolder() {
    return OwnFolder("baked") / "pictures";
}

Content LoadContent(const std::string& folder) {
    return Loader(folder).Load();
}

// Can be called only on a loader that is given up, since the content is moved out at the end.
Content Loader::Load() && {
    // Each step may look up only what came before. Enemies need elements and items, heroes and
    // weapons need elements and skills, stages need enemies for their bosses, and the shop needs
    // the gear that heroes and weapons add.
    LoadGame();
    LoadElements();
    LoadItems();
    LoadSkills();
    LoadHeroes();
    LoadWeapons();
    LoadEnemies();
    LoadStages();
    LoadShop();
    LoadArticles();
    battleSettings["boxItems"] = Json::array();
    // Dumped this late because the steps above add to it piece by piece; a later change would not
    // reach the text.
    content.battleSettings = battleSettings.dump();
    return std::move(content);
}

Field Loader::Open(const std::string& name) {
    const std::string place = (folder / name).string();
    // The parsed document stays in `documents` as long as the loader lives, so a caller may go on
    // using its fields while other files are opened.
    return {documents.emplace_back(ParseJson(ReadFile(place), place)), place};
}

std::filesystem::path Loader::NamedFile(const std::string& subfolder, const Field& name) const {
    auto path = folder / subfolder / name.Text();
    // A name with a folder in it differs from its own last part: "../privacy.html" has the
    // filename "privacy.html" and is refused, even where such a file exists.
    if (path.filename() != name.Text() || !std::filesystem::is_regular_file(path)) {
        name.Fail(fmt::format("there is no file \"{}\" in {}/", name.Text(), subfolder));
    }
    return path;
}

std::filesystem::path Loader::PictureFile(const Field& name) const {
    const std::filesystem::path own = folder / "pictures" / name.Text();
    // Refuses a name that is a path.
    if (own.filename() != name.Text() || std::filesystem::is_regular_file(own)) return NamedFile("pictures", name);
    auto baked = BakedPicturesFolder() / name.Text();
    if (std::filesystem::is_regular_file(baked)) return baked;
    // For "shield.png" this looks for "shield.svg". When that is there, the build has yet to draw
    // it, which deserves a clearer message than a missing file.
    const std::string source = std::filesystem::path(name.Text()).replace_extension(".svg");
    if (std::filesystem::is_regular_file(folder / "pictures" / source)) {
        name.Fail(
            fmt::format("{} in pictures/ has not been baked into \"{}\": build the game again", source, name.Text()));
    }
    // Nothing was found in either place, so this call serves to fail with the usual message.
    return NamedFile("pictures", name);
}

std::string Loader::ReadPage(const std::filesystem::path& path) {
    CheckedText page = ReplaceBadUtf8(ReadFile(path));
    // Loading goes on with the repaired text. The offset counts from 0 in the file as it was read,
    // before any replacement changed its length.
    if (page.firstBadByte) {
        content.notes.push_back(fmt::format("{} is not UTF-8 from byte {} on; what cannot be read shows as \"\uFFFD\".",
                                            path.string(), *page.firstBadByte));
    }
    return std::move(page.text);
}

Json Loader::Stats(std::span<const std::string_view> names, std::string_view key, const Field& entry,
                   const Field& defaults) {
    for (const Field& source : {entry, defaults}) {
        if (source.Has(key)) source[key].AllowOnly(names);
    }
    Json stats;
    // The choice is made for each name, not for the block as a whole: with defaults of hp 10 and
    // strength 3, an entry that gives only hp 50 gets 50 and 3. A name that neither has is blamed
    // on the entry.
    for (const std::string_view name : names) {
        const bool isOwn = entry.Has(key) && entry[key].Has(name);
        if (!isOwn && !defaults[key].Has(name)) entry.Fail(fmt::format("\"{}\" lacks \"{}\"", key, name));
        stats[name] = (isOwn ? entry : defaults)[key][name].Number();
    }
    return stats;
}

void Loader::LoadGame() {
    const Field file = Open("game.json");
    file.AllowOnly({"newPlayerName", "settings", "experienceToNextLevel"});
    content.newPlayerName = file["newPlayerName"].Text();
    Json settings = Json::array();
    for (const auto& [key, value] : file.MembersOf("settings")) {
        settings.push_back({{"key", key}, {"value", value.Text()}});
    }
    content.settings = settings.dump();
    battleSettings["heroLevel"] = HeroLevels(file["experienceToNextLevel"]);
}

void Loader::LoadElements() {
    const Field file = Open("elements.json");
    const auto entries = file["elements"].Items();
    for (const Field& entry : entries) {
        entry.AllowOnly({"id", "name", "strongAgainst", "weakAgainst", "effect"});
        // The game would take any other name for Arcane.
        const std::string& name = entry["name"].OneOf(
            {"Arcane", "Light", "Earth", "Fire", "Ice", "Wind", "Water", "Plant", "Thunder", "Dark"});
        elements.Add(entry, name, IdOf(entry), {{"id", IdOf(entry)}, {"name", name}});
    }

    Json& effects = battleSettings["elementalEffectTypes"] = Json::array();
    // A second pass, because an element may name one that stands further down the file; by now the
    // catalogue holds them all.
    for (const Field& entry : entries) {
        // A copy, so the catalogue keeps the bare id and name, which is the form that LoadEnemies
        // puts into each enemy.
        Json record = elements.Find(entry["name"]);
        Json& interactions = record["interactions"] = Json::array();
        for (const auto& [key, type] : {std::pair{"strongAgainst", "S"}, {"weakAgainst", "W"}}) {
            for (const Field& other : entry.ItemsOf(key)) {
                // The multiplier belongs to the file, one for "strongAgainst" and one for
                // "weakAgainst", and is repeated in each interaction.
                interactions.push_back({{"elementId", IdOf(entry)},
                                        {"elementInteractionId", elements.Find(other)["id"]},
                                        {"interactionType", type},
                                        {"multiplier", file["multipliers"][key].Number()}});
            }
        }
        record["isActive"] = true;
        battleSettings["elements"].push_back(std::move(record));
        if (entry.Has("effect")) effects.push_back(EffectRecord(entry["effect"], IdOf(entry)));
    }
}

void Loader::LoadItems() {
    const Field file = Open("items.json");
    for (const Field& entry : file.Items()) {
        const std::string& type = entry["type"].OneOf({"currency", "key", "hp", "consumable"});
        const std::string& name = entry["name"].Text();
        // The currency is known by its name alone, so renaming it in items.json can make the
        // loading fail below.
        if (type == "currency" && name.find("Core") != std::string::npos) content.coreItemId = IdOf(entry);
        items.Add(entry, entry["code"].Text(), IdOf(entry),
                  {{"id", IdOf(entry)},
                   {"code", entry["code"].Text()},
                   {"name", name},
                   {"description", entry["description"].Text()},
                   {"type", type},
                   {"rarity", entry["rarity"].Text()},
                   {"imageUrl", ""}});
    }
    // IdOf gives at least 1, so 0 can only mean that none was found.
    if (content.coreItemId == 0) file.Fail("there is no currency with \"Core\" in its name");
    battleSettings["items"] = items.Records();
}

}  // namespace Server
