/*
 * Loads a page from HTML or an address and hands it to a surface placed over a rectangle. Load
 * runs as one chain: fetch, open, gather the images, lay out, and only then publish the page and
 * raise `loaded`. Each new load, hiding and destruction cancel the token that the chain carries.
 * The page belongs to the view, not to the surface, so it stays when the view is shown over
 * another rectangle.
 */
#include "engine/html/HtmlView.h"

#include <cctype>
#include <regex>

#include "engine/core/Text.h"
#include "engine/html/HtmlPage.h"
#include "engine/html/HtmlSurface.h"
#include "engine/net/Http.h"
#include "engine/render/PictureBudget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"

namespace Engine {
namespace {

// Applies to the page and to each image separately.
constexpr int kTimeoutSeconds = 60;
/// In CSS pixels, for a view that covers no rectangle yet.
constexpr glm::ivec2 kUnplacedViewport{800, 600};

/// "backgroundColor" is "background-color".
std::string ToCssName(const std::string& scriptName) {
    std::string name;
    for (const char letter : scriptName) {
        // A leading capital gives a leading dash: "WebkitTransform" becomes "-webkit-transform".
        if (std::isupper(letter)) name += '-';
        name += static_cast<char>(std::tolower(letter));
    }
    return name;
}

}  // namespace

ENGINE_COMPONENT(HtmlView);

void HtmlView::ShowOver(Rect& area) {
    // The old surface goes with its scrolling and zoom; the new one starts at the top, at the
    // plain size.
    if (surface) surface->GetNode()->Destroy();
    const Ref<Node> node = Node::Create("HtmlPage", area.GetNode());
    node->SetActive(visible);
    Rect::Of(node)->SetAnchors({{0, 0}, {1, 1}});
    surface = node->AddComponent<HtmlSurface>();
    surface->view = this;
}

void HtmlView::SetVisible(bool value) {
    visible = value;
    // A load ended here is not taken up again on showing, but a page that had finished loading is
    // kept.
    if (!visible) loading.Cancel();
    if (surface) surface->GetNode()->SetActive(visible);
}

void HtmlView::LoadHtml(std::string html, std::string baseUrl) {
    // Cancel comes before Token, or the new load would be cancelled along with the old one.
    loading.Cancel();
    Load(std::move(html), std::move(baseUrl), loading.Token()).Forget();
}

void HtmlView::LoadUrl(std::string url) {
    loading.Cancel();
    Load(std::nullopt, std::move(url), loading.Token()).Forget();
}

Task<> HtmlView::Load(std::optional<std::string> html, std::string url, CancellationToken token) {
    page.reset();
    if (surface) surface->Rewind();
    co_await Wait::NextFrame(token);
    const std::string shownAddress = url.empty() ? "about:blank" : url;
    started.Raise(shownAddress);
    // A handler of `started` may have hidden the view or begun another load, which cancels this
    // one.
    token.ThrowIfCancelled();

    if (!html) {
        HttpResponse reply = co_await Http::Send({.url = url, .timeoutSeconds = kTimeoutSeconds}, token);
        token.ThrowIfCancelled();
        // A failure without an error status, below 400, goes to `failed`; a 404 goes to
        // `httpFailed`.
        if (!reply.Ok()) co_return (reply.status >= 400 ? httpFailed : failed).Raise(reply.error);
        html = std::move(reply.body);
    }
    std::shared_ptr<HtmlPage> opened;
    try {
        opened = co_await HtmlPage::Open(std::move(*html), url, token);
    } catch (const std::runtime_error& error) {
        failed.Raise(error.what());
        co_return;
    }

    std::vector<Task<>> images;
    const auto budget = std::make_shared<PictureBudget>("a page's");
    for (const std::string& address : opened->ImageAddresses()) {
        images.push_back(FetchImage(opened, budget, address, token));
    }
    // All images are waited for, so that the layout below already has those that arrived.
    co_await WhenAll(std::move(images));
    // Laid out before it is shown, so that the frame only ever draws a page that is ready.
    co_await HtmlPage::LayOut(opened, surface ? surface->Viewport() : kUnplacedViewport, token);
    // Set before `loaded` is raised, so that its handlers can already read the page's text or
    // style its body.
    page = std::move(opened);
    loaded.Raise(shownAddress);
}

// Static, and holding the page itself: it needs nothing of the view, whose own page is still null
// at this time.
Task<> HtmlView::FetchImage(std::shared_ptr<HtmlPage> owner, std::shared_ptr<PictureBudget> budget, std::string url,
                            CancellationToken token) {
    HttpResponse reply = co_await Http::Send({.url = url, .timeoutSeconds = kTimeoutSeconds}, token);
    // A picture that fails to arrive, to decode or to fit the budget is left out, and the page
    // still loads.
    if (!reply.Ok()) co_return;
    auto image = Sprite::FromBytes(std::move(reply.body), url);
    if (!image) co_return;
    if (const auto refusal = budget->Charge(image->GetTexture()->shared_from_this())) {
        co_return Log::Error("The image \"{}\" is {}", url, *refusal);
    }
    owner->SetImage(url, std::move(image));
}

void HtmlView::RunScript(std::string_view script) {
    // The closing quote must be the same as the opening one, and the value may hold no quotes or
    // braces. `document.body.style.fontSize = "20px"` sets "font-size" to "20px".
    static const std::regex kAssignment(R"(document\.body\.style\.([A-Za-z]+) *= *(['"])([^'"{}]*)\2)");
    for (const std::string& piece : Text::Split(script, ';')) {
        const std::string statement = Text::Trim(piece);
        if (std::smatch parts; std::regex_match(statement, parts, kAssignment)) {
            // Without a page, as during a load, the statement is dropped without a warning.
            if (page) page->SetBodyStyle(ToCssName(parts[1]), parts[3]);
        } else if (!statement.empty()) {
            Log::Warning("The HTML view cannot run \"{}\"", statement);
        }
    }
}

std::string HtmlView::PlainText() const {
    return page ? page->PlainText() : std::string();
}

bool HtmlView::ShowsAnything() const {
    return visible && page && page->ShowsAnything();
}

void HtmlView::OnDestroyed() {
    loading.Cancel();
    // The surface's node lies under the rectangle, not under this component's node, so it has to
    // be destroyed here.
    if (surface) surface->GetNode()->Destroy();
}

}  // namespace Engine
