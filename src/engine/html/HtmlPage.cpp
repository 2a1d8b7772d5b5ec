/*
 * Parses an HTML page, lays it out with litehtml on a background worker and keeps the resulting
 * marks for the page's readers. Changes to images and body style collect in `pending`; a refresh
 * hands them to the worker together, then stores the new marks and the viewport they were made
 * for. The worker and the page share one `Document`, so refreshes run one at a time and `LinkAt`
 * stays off the tree meanwhile. Before the first layout there are no marks, and changes simply
 * wait.
 */
#include "engine/html/HtmlPage.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/html/PageCost.h"
#include "engine/html/PageRecorder.h"
#include "engine/tasks/Background.h"

namespace Engine {
namespace {

/// Properties of the body that change how the page looks but not where anything lies: drawing again is enough.
bool OnlyRepaints(std::string_view property) {
    return property == "color" || property == "background-color";
}

}  // namespace

/// What the worker works on: the page's tree and what lays it out.
struct HtmlPage::Document {
    explicit Document(std::string baseUrl) : recorder(std::move(baseUrl)) {}

    void Parse(std::string_view html, const std::string& masterStyle) {
        // The source is passed on as a C string, which a zero character would cut short.
        const std::string source = Text::Replace(Text::Sanitized(html), std::string_view("\0", 1), "");
        if (auto refusal = PageCost::Refusal(source, masterStyle)) throw std::runtime_error(*refusal);
        // The master style must be in `styles` before the document is created from it.
        styles.load_master_stylesheet(masterStyle.c_str());
        tree = litehtml::document::createFromUTF8(source.c_str(), &recorder, &styles);
    }

    /// Answers whether the page must be laid out again, rather than only drawn.
    bool Apply(Changes changes) {
        for (auto& [address, image] : changes.images) recorder.images[address] = std::move(image);
        const litehtml::element::ptr body = tree->root()->select_one("body");
        // Without a body style to apply, only new images call for a layout, since their sizes may
        // move things.
        if (changes.bodyStyle.empty() || !body) return !changes.images.empty();
        body->add_style(changes.bodyStyle, "");
        tree->root()->parse_styles(/*is_reparse=*/true);
        return !changes.images.empty() || !changes.repaintOnly;
    }

    PageMarks LayOut(glm::ivec2 viewport, bool render) {
        // At least one pixel each way, even for an empty viewport.
        recorder.viewport.width = std::max(viewport.x, 1);
        recorder.viewport.height = std::max(viewport.y, 1);
        if (render) {
            // Checks media queries against the new viewport before the layout that depends on
            // them.
            tree->media_changed();
            tree->render(recorder.viewport.width);
        }
        // The clip covers the larger of page and viewport, so parts below the visible area are
        // recorded too.
        const litehtml::position whole(0, 0, std::max(tree->width(), viewport.x), std::max(tree->height(), viewport.y));
        tree->draw(0, 0, 0, &whole);
        // Takes the marks out and leaves the recorder empty for the next drawing.
        return {std::exchange(recorder.marks, {}), {tree->width(), tree->height()}};
    }

    PageRecorder recorder;
    litehtml::context styles;
    // Declared last and so destroyed first, while the recorder and styles it was created with
    // still exist.
    litehtml::document::ptr tree;
};

Task<std::shared_ptr<HtmlPage>> HtmlPage::Open(std::string html, std::string baseUrl, CancellationToken token) {
    // Shared with the worker's lambda, which keeps the document alive for as long as the work
    // needs it.
    const auto document = std::make_shared<Document>(std::move(baseUrl));
    std::string masterStyle = Assets::Config("PageStyle").ReadBytes();
    co_await Background::Run<bool>(
        [document, html = std::move(html), masterStyle = std::move(masterStyle)] {
            document->Parse(html, masterStyle);
            return true;
        },
        token);
    std::shared_ptr<HtmlPage> page(new HtmlPage(document));
    co_return page;
}

HtmlPage::HtmlPage(std::shared_ptr<Document> parsed) : document(std::move(parsed)) {
    // Copies the addresses found while parsing, so that later questions need not touch the
    // recorder, which a worker may be using.
    for (const auto& [address, image] : document->recorder.images) imageAddresses.push_back(address);
}

HtmlPage::~HtmlPage() = default;

std::vector<std::string> HtmlPage::ImageAddresses() const {
    return imageAddresses;
}

void HtmlPage::SetImage(const std::string& address, std::shared_ptr<Sprite> image) {
    pending.images[address] = std::move(image);
    changed = true;
    // After the first layout a change starts a refresh by itself; earlier ones wait for the first
    // layout.
    if (marks) Follow(laidOutFor);
}

void HtmlPage::SetBodyStyle(const std::string& property, const std::string& value) {
    // The first property of a batch starts from true, and one that affects layout turns it false
    // for the whole batch: "color" followed by "font-size" means a new layout.
    if (pending.bodyStyle.empty()) pending.repaintOnly = true;
    pending.bodyStyle += property + ": " + value + " !important;";
    pending.repaintOnly = pending.repaintOnly && OnlyRepaints(property);
    changed = true;
    if (marks) Follow(laidOutFor);
}

Task<> HtmlPage::LayOut(std::shared_ptr<HtmlPage> page, glm::ivec2 viewport, CancellationToken token) {
    // Checks again after each refresh, because the one waited for may have been for another
    // viewport or have missed later changes.
    while (!page->IsLaidOutFor(viewport)) {
        page->Follow(viewport);
        // A copy, since `layingOut` may be replaced by a newer refresh during the wait.
        const Task<> running = *page->layingOut;
        while (!running.IsDone()) co_await Wait::NextFrame(token);
    }
}

void HtmlPage::Follow(glm::ivec2 viewport) {
    // While a refresh runs this does nothing; new changes stay in `pending` for a later call.
    if (IsLaidOutFor(viewport) || IsLayingOut()) return;
    layingOut = Refresh(shared_from_this(), viewport);
}

Task<> HtmlPage::Refresh(std::shared_ptr<HtmlPage> page, glm::ivec2 viewport) {
    const bool resized = !page->marks || page->laidOutFor != viewport;
    // Cleared before the work starts, so a change made meanwhile sets it again and is not taken as
    // laid out.
    page->changed = false;
    struct Outcome {
        PageMarks marks;
        bool rendered;
        double milliseconds;
    };
    Outcome outcome = co_await Background::Run<Outcome>(
        [document = page->document, viewport, resized, changes = std::exchange(page->pending, {})] {
            const auto start = std::chrono::steady_clock::now();
            // `Apply` must stand first: after a true `resized` the short circuit would skip it and
            // lose the changes.
            const bool render = document->Apply(changes) || resized;
            PageMarks marks = document->LayOut(viewport, render);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            return Outcome{std::move(marks), render, spent.count()};
        });
    if (outcome.rendered) {
        Log::Info("Laid out the page for {}x{} CSS pixels in {:.0f} ms", viewport.x, viewport.y, outcome.milliseconds);
    }
    page->marks = std::move(outcome.marks);
    page->laidOutFor = viewport;
}

std::string HtmlPage::LinkAt(Vector2 place) {
    // The worker may be changing the tree, so a click during a refresh finds no link.
    if (IsLayingOut() || !marks) return {};
    const int x = FloorToInt(place.x);
    // `place` has y pointing up and the page has it pointing down: -12.5 becomes row 12.
    const int y = FloorToInt(-place.y);
    litehtml::position::vector unusedRedraws;
    document->tree->on_lbutton_down(x, y, x, y, unusedRedraws);
    document->tree->on_lbutton_up(x, y, x, y, unusedRedraws);
    // The press and release make litehtml report a clicked link to the recorder. Taking it out
    // keeps it from answering the next click.
    return std::exchange(document->recorder.clickedLink, {});
}

std::string HtmlPage::PlainText() const {
    std::vector<std::string> words;
    if (marks) {
        for (const PageMark& mark : marks->marks) {
            if (!mark.text.empty()) words.push_back(mark.text);
        }
    }
    return Text::Join(words, " ");
}

bool HtmlPage::ShowsAnything() const {
    return marks && std::ranges::any_of(marks->marks, [](const PageMark& mark) {
               // Images less than one pixel wide or high do not count as visible.
               return !mark.text.empty() || (mark.sprite && mark.area.Size().x >= 1 && mark.area.Size().y >= 1);
           });
}

}  // namespace Engine
