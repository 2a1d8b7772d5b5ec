#include "engine/html/HtmlPage.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/html/PageCost.h"
#include "engine/html/PageRecorder.h"

namespace Engine {

struct HtmlPage::Document {
    PageRecorder recorder;
    litehtml::context styles;
    litehtml::document::ptr tree;
};

HtmlPage::HtmlPage(std::string_view html, std::string baseUrl)
    : source(Text::Replace(Text::Sanitized(html), std::string_view("\0", 1), "")),
      document(new Document{PageRecorder(std::move(baseUrl))}) {
    const std::string masterStyle = Assets::Config("PageStyle").ReadBytes();
    if (auto refusal = PageCost::Refusal(source, masterStyle)) throw std::runtime_error(*refusal);
    document->styles.load_master_stylesheet(masterStyle.c_str());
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
