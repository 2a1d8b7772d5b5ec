/// Shows a web page over a rectangle of the interface, at that rectangle's depth and on a transparent ground. It may
/// live on any node, and outlive the rectangles that it is shown over. Pages' scripts never run.
///
/// The wheel and dragging scroll it, a double tap zooms, and a tap on an http or https link opens the browser.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

class HtmlPage;
class PictureBudget;
class HtmlSurface;
class Rect;

class HtmlView : public Component {
public:
    /// Covers that rectangle from now on, wherever it moves and for as long as it lives.
    void ShowOver(Rect& area);
    /// It starts hidden. Hiding it ends a load in progress, which then raises nothing more.
    void SetVisible(bool value);
    bool IsVisible() const { return visible; }

    /// Both replace any load in progress, and raise `started` on the next frame.
    void LoadHtml(std::string html, std::string baseUrl = {});
    void LoadUrl(std::string url);

    /// Understands statements of the form `document.body.style.color='white';` and warns of anything else.
    void RunScript(std::string_view script);
    /// The page's words, with a space between each two; empty while there is no page.
    std::string PlainText() const;
    /// Whether it is visible, with a page that has a word or a picture on it.
    bool ShowsAnything() const;

    void OnDestroyed() override;

    /// With the page's address, which is "about:blank" for HTML without a base. `loaded` waits for the images, and for
    /// the page to be laid out; checking and laying it out happen on a worker thread. A page that would cost more than
    /// any page needs raises `failed`, with the reason.
    Event<const std::string&> started;
    Event<const std::string&> loaded;
    /// In place of `loaded`, with a message: the second when a server answered with an error status.
    Event<const std::string&> failed;
    Event<const std::string&> httpFailed;
    /// With the address that was handed to the browser.
    Event<const std::string&> linkOpened;

private:
    friend class HtmlSurface;

    /// Without `html` the address is fetched.
    Task<> Load(std::optional<std::string> html, std::string url, CancellationToken token);
    /// The page's pictures share one budget of pixels.
    static Task<> FetchImage(std::shared_ptr<HtmlPage> owner, std::shared_ptr<PictureBudget> budget, std::string url,
                             CancellationToken token);

    std::shared_ptr<HtmlPage> page;
    Ref<HtmlSurface> surface;
    CancellationSource loading;
    bool visible = false;
};

}  // namespace Engine
