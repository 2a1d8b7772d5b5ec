#include "engine/html/HtmlPage.h"

#include <gumbo.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/html/PageRecorder.h"

namespace Engine {
namespace {

// The layout library makes an object of every word, and recurses through the tree.
constexpr std::size_t kLongestPage = std::size_t{1} << 20;
constexpr std::ptrdiff_t kMostTags = 20'000;
constexpr int kDeepestNesting = 100;

bool NestsDeeperThan(const GumboNode& node, int depth) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return false;
    const GumboVector& children = node.v.element.children;
    return depth == 0 || std::any_of(children.data, children.data + children.length, [&](const void* child) {
               return NestsDeeperThan(*static_cast<const GumboNode*>(child), depth - 1);
           });
}

void RefuseUnwieldy(const std::string& html) {
    if (html.size() > kLongestPage || std::ranges::count(html, '<') > kMostTags) {
        throw std::runtime_error("The page is too large to show.");
    }
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* tree = gumbo_parse_with_options(&options, html.data(), html.size());
    const bool tooDeep = NestsDeeperThan(*tree->root, kDeepestNesting);
    gumbo_destroy_output(&options, tree);
    if (tooDeep) throw std::runtime_error("The page is nested too deeply to show.");
}

}  // namespace

struct HtmlPage::Document {
    PageRecorder recorder;
    litehtml::context styles;
    litehtml::document::ptr tree;
};

HtmlPage::HtmlPage(std::string_view html, std::string baseUrl)
    : source(Text::Replace(Text::Sanitized(html), std::string_view("\0", 1), "")),
      document(new Document{PageRecorder(std::move(baseUrl))}) {
    RefuseUnwieldy(source);
    document->styles.load_master_stylesheet(Assets::Config("PageStyle").ReadBytes().c_str());
    Parse();
}

HtmlPage::~HtmlPage() = default;

void HtmlPage::Parse() {
    litehtml::css scripted;
    scripted.parse_stylesheet(("body {" + bodyStyle + "}").c_str(), nullptr, nullptr, nullptr);
    document->tree =
        litehtml::document::createFromUTF8(source.c_str(), &document->recorder, &document->styles, &scripted);
    layout.reset();
}

std::vector<std::string> HtmlPage::ImageAddresses() const {
    std::vector<std::string> addresses;
    for (const auto& [address, image] : document->recorder.images) addresses.push_back(address);
    return addresses;
}

void HtmlPage::SetImage(const std::string& address, std::shared_ptr<Sprite> image) {
    document->recorder.images[address] = std::move(image);
    layout.reset();
}

void HtmlPage::SetBodyStyle(const std::string& property, const std::string& value) {
    bodyStyle += property + ": " + value + " !important;";
    Parse();
}

const PageMarks& HtmlPage::LayOut(glm::ivec2 viewport) {
    if (layout && viewport == lastViewport) return *layout;
    lastViewport = viewport;
    PageRecorder& recorder = document->recorder;
    recorder.viewport.width = std::max(viewport.x, 1);
    recorder.viewport.height = std::max(viewport.y, 1);

    litehtml::document& tree = *document->tree;
    tree.media_changed();
    tree.render(recorder.viewport.width);
    const litehtml::position whole(0, 0, std::max(tree.width(), viewport.x), std::max(tree.height(), viewport.y));
    tree.draw(0, 0, 0, &whole);
    layout = PageMarks{std::exchange(recorder.marks, {}), {tree.width(), tree.height()}};
    return *layout;
}

std::string HtmlPage::LinkAt(Vector2 place) {
    const int x = FloorToInt(place.x);
    const int y = FloorToInt(-place.y);
    litehtml::position::vector unusedRedraws;
    document->tree->on_lbutton_down(x, y, x, y, unusedRedraws);
    document->tree->on_lbutton_up(x, y, x, y, unusedRedraws);
    return std::exchange(document->recorder.clickedLink, {});
}

std::string HtmlPage::PlainText() {
    std::vector<std::string> words;
    for (const PageMark& mark : LayOut(lastViewport).marks) {
        if (!mark.text.empty()) words.push_back(mark.text);
    }
    return Text::Join(words, " ");
}

}  // namespace Engine
