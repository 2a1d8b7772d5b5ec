// Turns the designer's files, which state each fact once and refer to each other by code, into the records of the
// wire, which repeat facts and refer by id.
#pragma once

#include <filesystem>
#include <list>
#include <set>

#include "server/content/Content.h"

namespace Server {

/// The records of one kind in file order, found by their code.
class Catalogue {
public:
    explicit Catalogue(std::string kind) : kind(std::move(kind)) {}

    /// `where` is blamed when the code or the id is taken.
    void Add(const Field& where, const std::string& code, int id, Json record);
    /// `where` is blamed when there is no such code.
    const Json& Find(const Field& where, const std::string& code) const;
    const Json& Find(const Field& code) const { return Find(code, code.Text()); }
    const Json& Records() const { return records; }

private:
    std::string kind;
    Json records = Json::array();
    std::map<std::string, std::size_t> indexByCode;
    std::set<int> ids;
};

class Loader {
public:
    explicit Loader(std::filesystem::path folder) : folder(std::move(folder)) {}

    Content Load() &&;

private:
    /// Ids are multiplied to make those of levels, drops, waves and rules, and must leave room for that.
    static int IdOf(const Field& entry) { return entry["id"].Integer(1, 99'999); }
    /// Every one of `names`, from the block `key` of `entry` or else from that of `defaults`.
    static Json Stats(std::span<const std::string_view> names, std::string_view key, const Field& entry,
                      const Field& defaults);

    Field Open(const std::string& name);
    /// The file of that name in the subfolder, which must be there.
    std::filesystem::path NamedFile(const std::string& subfolder, const Field& name) const;
    /// A page is shown even where it is not UTF-8, so that the player can always read the terms and accept them.
    std::string ReadPage(const std::filesystem::path& path);
    /// A picture in pictures/, or else the build's PNG of an SVG there, which the content names by the PNG's name.
    std::filesystem::path PictureFile(const Field& name) const;
    std::string AddPicture(const Field& name);

    void LoadGame();
    void LoadElements();
    void LoadItems();

    void LoadSkills();
    void AddSkill(const Field& skill);
    Json Synergies(const Field& file) const;
    /// An empty category allows any.
    const Json& TopLevelOf(const Field& code, std::string_view category) const;

    void LoadHeroes();
    void LoadWeapons();
    void AddGear(EGearKind kind, Catalogue& catalogue, const Field& entry, Json record);
    void RequireStarter(EGearKind kind, const Field& file) const;

    void LoadEnemies();
    Json Drops(const Field& enemy) const;

    void LoadStages();
    Json StageRecord(const Field& stage) const;
    Json Boss(const Field& stage) const;
    Json Waves(const Field& stage) const;
    Json WaveRecord(const Field& wave, const Field& stage) const;
    Json SpawnRules(const Field& stage) const;
    const Json& WaveEnemy(const Field& where, const std::string& code, const Field& stage) const;
    Json DropLimits(const Field& stage) const;

    void LoadShop();
    Package ReadPackage(const Field& entry, const Catalogue& tabs);
    void LoadArticles();

    std::filesystem::path folder;
    /// A list, since fields point into the documents.
    std::list<Json> documents;
    Content content;
    Catalogue elements{"element"};
    Catalogue items{"item"};
    /// By code and level, as in "CBT-01.3".
    Catalogue skills{"skill"};
    Catalogue enemies{"enemy"};
    std::map<std::string, int> skillLevels;
    Json battleSettings;
};

}  // namespace Server
