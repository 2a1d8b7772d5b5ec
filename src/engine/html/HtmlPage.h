/// One parsed page. It is laid out when somebody looks, and again only after its size, images or style have changed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/html/PageMarks.h"

namespace Engine {

class HtmlPage {
public:
    /// Throws `std::runtime_error` for a page so large, or so deeply nested, that it would stall the game.
    HtmlPage(std::string_view html, std::string baseUrl);
    ~HtmlPage();

    /// Only http and https ones.
    std::vector<std::string> ImageAddresses() const;
    void SetImage(const std::string& address, std::shared_ptr<Sprite> image);
    void SetBodyStyle(const std::string& property, const std::string& value);

    /// `viewport` is in CSS pixels.
    const PageMarks& LayOut(glm::ivec2 viewport);
    /// The address of the link at that place of the last layout; empty when there is none.
    std::string LinkAt(Vector2 place);
    std::string PlainText();

private:
    struct Document;

    void Parse();

    std::string source;
    std::string bodyStyle;
    std::unique_ptr<Document> document;
    glm::ivec2 lastViewport{800, 600};
    std::optional<PageMarks> layout;
};

}  // namespace Engine
