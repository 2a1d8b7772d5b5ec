/*
 * Reads the shop, the checkout pages, the news and the game's pages into `content`. The gear must
 * be loaded before, because ReadPackage turns the codes under "unlocks" into indices of
 * `content.gear`. Pictures of packages and news go through AddPicture into one map, and pages go
 * through ReadPage, which repairs their text. The checkout pages are tried out with FillIn while
 * loading, so a name that nothing can fill stops the loading rather than a purchase.
 */
#include <fmt/format.h>

#include "server/common/Files.h"
#include "server/common/Text.h"
#include "server/content/Loader.h"

namespace Server {
namespace {

/// The game asks for these by key, and nobody gets past sign-in without the last two.
constexpr std::string_view kPagesOfTheGame[] = {"tutorial", "terms-of-service", "privacy"};

std::size_t FindGear(const std::vector<Gear>& gear, const Field& code) {
    const auto found = std::ranges::find(gear, code.Text(), &Gear::code);
    if (found == gear.end()) code.Fail(fmt::format("there is no hero or weapon \"{}\"", code.Text()));
    return static_cast<std::size_t>(found - gear.begin());
}

std::string ContentTypeOf(const Field& name) {
    // Endings are compared letter by letter, so "hero.PNG" is refused.
    if (name.Text().ends_with(".png")) return "image/png";
    if (name.Text().ends_with(".jpg")) return "image/jpeg";
    if (name.Text().ends_with(".svg")) {
        name.Fail("names an SVG, which the game does not read: SVG is baked into PNG by the build, so name the .png");
    }
    // Fail does not return, so no value is needed after it.
    name.Fail("must be a .png or .jpg file");
}

/// Refuses a page in which a "{{name}}" is not among `names`.
std::string RequireFillIns(std::string page, const std::filesystem::path& path,
                           std::initializer_list<std::string_view> names) {
    // The filled text is dropped: FillIn runs only to hand each name to the function, which throws
    // at an unknown one. The page goes back with its places still open.
    FillIn(page, [&](const std::string& name) {
        if (std::ranges::find(names, name) != names.end()) return name;
        throw BadField(fmt::format("{}: there is nothing to put in for \"{}\"", path.string(), name));
    });
    return page;
}

}  // namespace

std::string Loader::AddPicture(const Field& name) {
    // Keyed by file name, so a picture that several entries name is read again each time but kept
    // once.
    content.pictures[name.Text()] = {ReadFile(PictureFile(name)), ContentTypeOf(name)};
    return name.Text();
}

void Loader::LoadShop() {
    const Field file = Open("shop.json");
    Catalogue tabs("tab");
    for (const Field& tab : file["tabs"].Items()) {
        // The "sortOrder" is the number of tabs added before this one, so they count from 0 in
        // file order.
        tabs.Add(tab, tab["code"].Text(), IdOf(tab),
                 {{"id", IdOf(tab)},
                  {"tabCode", tab["code"].Text()},
                  {"name", tab["name"].Text()},
                  {"sortOrder", tabs.Records().size()},
                  {"isActive", true}});
    }
    content.shopTabs = tabs.Records();

    for (const Field& entry : file["packages"].Items()) {
        if (FindById(content.packages, IdOf(entry))) entry.Fail("another package has this id");
        content.packages.push_back(ReadPackage(entry, tabs));
    }
    const auto checkout = folder / "checkout" / "checkout.html";
    const auto result = folder / "checkout" / "result.html";
    // The names listed here are a contract with whatever fills in the page: a new one must be
    // added in both places.
    content.checkoutPage = RequireFillIns(ReadPage(checkout), checkout, {"name", "price", "picture"});
    content.checkoutResultPage = RequireFillIns(ReadPage(result), result, {"headline", "link"});
}

Package Loader::ReadPackage(const Field& entry, const Catalogue& tabs) {
    entry.AllowOnly({"id", "name", "picture", "tab", "featured", "priceCore", "priceUsd", "limit", "core",
                     "firstPurchaseBonus", "unlocks"});
    Package package;
    package.id = IdOf(entry);
    package.name = entry["name"].Text();
    package.picture = AddPicture(entry["picture"]);
    package.tabId = tabs.Find(entry["tab"])["id"];
    package.isFeatured = entry.IsSet("featured");
    package.isCash = entry.Has("priceUsd");
    // The two are equal when both prices are given or neither is, and both cases are refused.
    if (package.isCash == entry.Has("priceCore")) entry.Fail(R"(needs either "priceCore" or "priceUsd")");
    package.price = package.isCash ? entry["priceUsd"].Number() : entry["priceCore"].Integer();
    package.limit = entry.IntegerOr("limit", 0);
    package.core = entry.IntegerOr("core", 0);
    package.firstPurchaseBonus = entry.IntegerOr("firstPurchaseBonus", 0);
    for (const Field& code : entry.ItemsOf("unlocks")) package.gear.push_back(FindGear(content.gear, code));
    if (package.core == 0 && package.gear.empty()) entry.Fail("holds nothing");
    // Gear is owned once, so a package of gear alone must not be sold twice. A missing "limit"
    // reads as 0, which means any number, so such a package has to state 1 itself. With core in
    // it, any limit will do.
    if (package.core == 0 && package.limit != 1) entry.Fail("can be owned only once, so its \"limit\" must be 1");
    return package;
}

void Loader::LoadArticles() {
    // Shared by pages and news. The article returned lies in the vector, so it may be used only
    // until the next one is added.
    const auto add = [&](std::vector<Article>& articles, const std::string& subfolder, const Field& entry) -> Article& {
        if (FindById(articles, IdOf(entry))) entry.Fail("another entry has this id");
        Article& article = articles.emplace_back();
        article.id = IdOf(entry);
        article.title = entry["title"].Text();
        article.html = ReadPage(NamedFile(subfolder, entry["file"]));
        // The key is the file name without its ending: "privacy.html" gives "privacy", which the
        // check of the game's pages below relies on.
        article.key = std::filesystem::path(entry["file"].Text()).stem().string();
        return article;
    };
    const Field pages = Open("pages.json");
    for (const Field& entry : pages.Items()) add(content.pages, "pages", entry);
    for (const std::string_view key : kPagesOfTheGame) {
        // Counts rather than searches, since two entries with different ids could still name the
        // same file and so share a key.
        if (std::ranges::count(content.pages, key, &Article::key) != 1) {
            pages.Fail(fmt::format("must list \"{}.html\" once", key));
        }
    }
    for (const Field& entry : Open("news.json").Items()) {
        Article& item = add(content.news, "news", entry);
        // Only news get pictures and a date; for pages these members stay empty.
        item.banner = AddPicture(entry["banner"]);
        item.poster = AddPicture(entry["poster"]);
        item.startDate = entry["startDate"].Text();
    }
}

}  // namespace Server
