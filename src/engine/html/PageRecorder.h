/// What litehtml lays a page out for and draws on. It measures with the interface's fonts and writes down marks; it
/// opens no file and fetches nothing, but notes which web images the page asks for. Made on the main thread, it may
/// then work on another, one at a time.
#pragma once

#include <litehtml/litehtml.h>

#include <array>
#include <deque>
#include <map>

#include "engine/html/PageMarks.h"

namespace Engine {

class PageRecorder final : public litehtml::document_container {
public:
    explicit PageRecorder(std::string baseUrl);

    /// The http or https address that a reference in the page stands for; empty for any other.
    std::string Resolve(const char* reference) const;

    /// By address; null until it has arrived.
    std::map<std::string, std::shared_ptr<Sprite>> images;
    std::vector<PageMark> marks;
    litehtml::size viewport;
    std::string clickedLink;

    // NOLINTBEGIN(readability-identifier-naming)
    litehtml::uint_ptr create_font(const char* face, int size, int weight, litehtml::font_style italic,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& place) override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void load_image(const char* source, const char*, bool) override;
    void get_image_size(const char* source, const char*, litehtml::size& size) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                      bool) override;
    void set_caption(const char*) override {}
    void set_base_url(const char* url) override { baseUrl = Resolve(url); }
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { clickedLink = Resolve(url); }
    void set_cursor(const char*) override {}
    void transform_text(std::string& text, litehtml::text_transform change) override;
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, viewport.width, viewport.height};
    }
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "en"; }
    // NOLINTEND(readability-identifier-naming)

private:
    struct PageFont {
        TextStyle style;
        unsigned decoration;
        float ascent;
    };

    const Font& FaceOf(const TextStyle& style) const;
    std::shared_ptr<Sprite> FindImage(const char* source) const;
    void Record(PageMark mark);

    std::string baseUrl;
    /// A font's handle is its place here, counted from 1.
    std::deque<PageFont> fonts;
    /// By weight, upright and then italic: found beforehand, as finding a face is no work for another thread.
    std::map<EWeight, std::array<const Font*, 2>> faces;
    std::vector<Area> clips;
};

}  // namespace Engine
