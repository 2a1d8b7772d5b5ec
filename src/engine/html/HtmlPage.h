/// One page, checked, parsed and laid out on a worker thread, for the frame to draw. It is laid out again only when its
/// size, its images or its style have changed.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/html/PageMarks.h"
#include "engine/tasks/Task.h"

namespace Engine {

class HtmlPage : public std::enable_shared_from_this<HtmlPage> {
public:
    /// Throws `std::runtime_error`, saying why, for a page that would cost more to lay out than any page needs.
    static Task<std::shared_ptr<HtmlPage>> Open(std::string html, std::string baseUrl, CancellationToken token = {});
    HtmlPage(const HtmlPage&) = delete;
    ~HtmlPage();

    /// Only http and https ones.
    std::vector<std::string> ImageAddresses() const;
    // These take effect at the next layout.
    void SetImage(const std::string& address, std::shared_ptr<Sprite> image);
    void SetBodyStyle(const std::string& property, const std::string& value);

    /// `viewport` is in CSS pixels. Completes once the latest layout is for that size, with every change so far.
    static Task<> LayOut(std::shared_ptr<HtmlPage> page, glm::ivec2 viewport, CancellationToken token = {});
    /// Lays out again for that size, or with the changes since, unless it is doing so already. For every frame.
    void Follow(glm::ivec2 viewport);
    /// The latest layout, which may be for another size; null before the first.
    const PageMarks* Marks() const { return marks ? &*marks : nullptr; }

    /// The address of the link at that place of the latest layout; empty when there is none, and while laying out.
    std::string LinkAt(Vector2 place);
    std::string PlainText() const;
    /// Whether the latest layout has a word or a picture.
    bool ShowsAnything() const;

private:
    struct Document;
    struct Changes {
        std::map<std::string, std::shared_ptr<Sprite>> images;
        std::string bodyStyle;
        /// Whether the style leaves every box where it was.
        bool repaintOnly = true;
    };

    explicit HtmlPage(std::shared_ptr<Document> parsed);
    bool IsLaidOutFor(glm::ivec2 viewport) const { return marks && laidOutFor == viewport && !changed; }
    bool IsLayingOut() const { return layingOut && !layingOut->IsDone(); }
    static Task<> Refresh(std::shared_ptr<HtmlPage> page, glm::ivec2 viewport);

    /// The worker's alone while a layout is under way.
    std::shared_ptr<Document> document;
    std::vector<std::string> imageAddresses;
    Changes pending;
    bool changed = false;
    std::optional<Task<>> layingOut;
    std::optional<PageMarks> marks;
    glm::ivec2 laidOutFor{0};
};

}  // namespace Engine
