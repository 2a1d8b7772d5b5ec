// Everything that the server knows from the content folder: checked, cross-referenced and, where it is the same for
// every player, already in the form in which it is sent.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "server/common/Field.h"

namespace Server {

/// Stored in the database.
enum class EGearKind { Hero = 0, Weapon = 1 };

/// A kind of hero or weapon.
struct Gear {
    EGearKind kind = EGearKind::Hero;
    std::string code;
    int id = 0;
    /// Every player owns it from the start.
    bool isStarter = false;
    /// Lacks only the ids of the owned copy and of its owner.
    Json record;
};

struct Stage {
    int id = 0;
    std::string name;
    int timeLimit = 0;
    int maxDifficulty = 1;
};

struct Package {
    int id = 0;
    std::string name;
    std::string picture;
    int tabId = 0;
    bool isFeatured = false;
    bool isCash = false;
    /// In Core, or in dollars for a cash package.
    double price = 0;
    /// Purchases for each player; 0 is any number.
    int limit = 0;
    int core = 0;
    int firstPurchaseBonus = 0;
    /// Indices into `Content::gear`.
    std::vector<std::size_t> gear;
};

/// A news item or a page. Pages have neither pictures nor a date.
struct Article {
    int id = 0;
    std::string key;
    std::string title;
    std::string html;
    std::string banner;
    std::string poster;
    std::string startDate;
};

struct Picture {
    std::string bytes;
    std::string contentType;
};

struct Content {
    /// The `data` of the three replies that never change, as JSON text.
    std::string settings;
    std::string battleSettings;
    std::string maps;

    int coreItemId = 0;
    std::string newPlayerName;
    std::vector<Gear> gear;
    /// In the order in which they unlock.
    std::vector<Stage> stages;

    Json shopTabs = Json::array();
    std::vector<Package> packages;
    std::string checkoutPage;
    std::string checkoutResultPage;

    std::vector<Article> news;
    std::vector<Article> pages;
    /// By file name. A request can only pick from these, and so never names a path.
    std::map<std::string, Picture> pictures;

    /// Faults in the content that the server works around, for the terminal when it starts.
    std::vector<std::string> notes;
};

/// "data/" beside the running program, where the build links it, or else the installed copy.
std::string DefaultContentFolder();
/// Where the build draws the SVG pictures of the content into PNG: "baked/pictures/" beside the running program, or
/// else in the installed copy.
std::filesystem::path BakedPicturesFolder();

/// Throws, naming the file and the place, at the first mistake.
Content LoadContent(const std::string& folder);

template <class Item>
const Item* FindById(const std::vector<Item>& items, std::int64_t id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace Server
