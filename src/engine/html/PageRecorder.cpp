/*
 * Turns litehtml's calls into a flat list of marks. Layout obtains fonts, measures words and notes
 * image addresses; drawing then sends marks through Record, which keeps them in paint order and
 * cuts them to the current clip. Images are keyed by resolved address, so the base address must be
 * the same when an image is noted and when it is looked up.
 */
#include "engine/html/PageRecorder.h"

#include <curl/curl.h>

#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr std::size_t kMostImages = 64;
constexpr int kLargestFont = 200;

// Flips y, which litehtml counts downwards: x 10, y 20, width 30, height 5 becomes (10, -25) to
// (40, -20), so that min stays the lower left corner.
Area ToArea(const litehtml::position& place) {
    const Vector2 topLeft(place.x, -static_cast<float>(place.y));
    return {topLeft - Vector2(0, place.height), topLeft + Vector2(place.width, 0)};
}

Color ToColor(litehtml::web_color color) {
    return Color{1.0f * color.red, 1.0f * color.green, 1.0f * color.blue, 1.0f * color.alpha} * (1 / 255.0f);
}

// Picks only among the four weights that the constructor loads, rounding down between them: 650
// gives SemiBold, 300 gives Regular.
EWeight ToWeight(int weight) {
    if (weight >= 700) return EWeight::Bold;
    if (weight >= 600) return EWeight::SemiBold;
    return weight >= 500 ? EWeight::Medium : EWeight::Regular;
}

}  // namespace

PageRecorder::PageRecorder(std::string baseUrl) : baseUrl(std::move(baseUrl)) {
    // Every weight that ToWeight can return must be listed here, as FaceOf looks it up with `at`,
    // which throws for a missing one.
    for (const EWeight weight : {EWeight::Regular, EWeight::Medium, EWeight::SemiBold, EWeight::Bold}) {
        faces[weight] = {&Fonts::Face(weight, false), &Fonts::Face(weight, true)};
    }
}

const Font& PageRecorder::FaceOf(const TextStyle& style) const {
    return *faces.at(style.weight)[style.italic ? 1 : 0];
}

std::string PageRecorder::Resolve(const char* reference) const {
    if (!reference || reference[0] == '\0' || reference[0] == '#') return {};
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    // With a base in the handle, curl resolves a relative reference against it: `b.png` on a page
    // at `/a/page.html` becomes `/a/b.png`. Without one, only a whole address succeeds.
    if (!baseUrl.empty()) curl_url_set(url.get(), CURLUPART_URL, baseUrl.c_str(), 0);
    char* whole = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, reference, 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &whole, 0) != CURLUE_OK) {
        return {};
    }
    // The string belongs to curl, so it is copied before being freed.
    const std::string address = whole;
    curl_free(whole);
    return Http::IsWebAddress(address) ? address : std::string();
}

litehtml::uint_ptr PageRecorder::create_font(const char*, int size, int weight, litehtml::font_style italic,
                                             unsigned decoration, litehtml::font_metrics* metrics) {
    const TextStyle style{.size = static_cast<float>(Clamp(size, 1, kLargestFont)),
                          .weight = ToWeight(weight),
                          .italic = italic == litehtml::fontStyleItalic};
    const Font& face = FaceOf(style);
    if (metrics) {
        metrics->ascent = RoundToInt(face.Ascent() * style.size);
        metrics->descent = RoundToInt(face.Descent() * style.size);
        // Summed from the rounded parts, so that the three whole numbers agree.
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = RoundToInt(style.size / 2);
        // Makes litehtml draw the spaces too, so that an underline runs on between words.
        metrics->draw_spaces = decoration != 0;
    }
    fonts.push_back({style, decoration, face.Ascent() * style.size});
    // Taken after the push, so the first handle is 1 and 0 can mean no font. Entries are never
    // removed, which keeps every handle valid.
    return fonts.size();
}

int PageRecorder::text_width(const char* text, litehtml::uint_ptr font) {
    if (font == 0) return 0;
    const TextStyle& style = fonts[font - 1].style;
    return RoundToInt(FaceOf(style).Width(text) * style.size);
}

void PageRecorder::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                             const litehtml::position& place) {
    if (handle == 0) return;
    const PageFont& font = fonts[handle - 1];
    const Area area = ToArea(place);
    // A blank leaves no word, but its underline or strike below is still recorded.
    if (!Text::IsBlank(text)) Record({area, ToColor(color), text, font.style});

    const auto rule = [&](float aboveBaseline) {
        // The baseline lies one ascent below the area's top, and y is the line's upper edge. With
        // size 16, ascent 15 and top -100, the baseline is -115 and the underline runs from
        // -116.92 down to -117.92.
        const float y = area.max.y - font.ascent + aboveBaseline * font.style.size;
        Record({{{area.min.x, y - font.style.size / 16}, {area.max.x, y}}, ToColor(color)});
    };
    if (font.decoration & litehtml::font_decoration_underline) rule(-0.12f);
    if (font.decoration & litehtml::font_decoration_linethrough) rule(0.3f);
}

void PageRecorder::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    // litehtml writes numbers and letters itself; what reaches here is a bullet.
    const Area dot = ToArea(marker.pos);
    // The bullet is set as text three times as tall as the marker, so a marker 5 high gives size
    // 15; its box is then centred on the marker.
    const TextStyle style{.size = 3 * dot.Size().y};
    const Font& face = FaceOf(style);
    const Vector2 half = Vector2(face.Width("•"), face.LineHeight()) * (style.size / 2);
    Record({{dot.Center() - half, dot.Center() + half}, ToColor(marker.color), "•", style});
}

void PageRecorder::load_image(const char* source, const char*, bool) {
    const std::string address = Resolve(source);
    // Noting an address again keeps the sprite it already has. Once the map is full, new addresses
    // are dropped and FindImage returns null for them.
    if (!address.empty() && images.size() < kMostImages) images.try_emplace(address);
}

void PageRecorder::get_image_size(const char* source, const char*, litehtml::size& size) {
    const auto image = FindImage(source);
    // An image that has not arrived measures 0 by 0.
    const glm::ivec2 pixels = image ? image->Size() : Vector2(0);
    size.width = pixels.x;
    size.height = pixels.y;
}

void PageRecorder::draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) {
    // The colour goes first, so that the picture is painted over it.
    if (paint.color.alpha > 0) Record({ToArea(paint.clip_box), ToColor(paint.color)});
    if (auto image = FindImage(paint.image.c_str())) {
        Record({.area = ToArea({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}),
                .sprite = std::move(image),
                .clip = ToArea(paint.clip_box)});
    }
}

void PageRecorder::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                                bool) {
    const Area box = ToArea(place);
    // Each side becomes a strip between the outer box and this inner one. The strips overlap at
    // the corners, where bottom and top, being recorded later, cover left and right.
    const Area inner =
        box.Shrunk({{borders.left.width, borders.bottom.width}, {borders.right.width, borders.top.width}});
    const std::pair<const litehtml::border&, Area> sides[] = {
        {borders.left, {box.min, {inner.min.x, box.max.y}}},
        {borders.right, {{inner.max.x, box.min.y}, box.max}},
        {borders.bottom, {box.min, {box.max.x, inner.min.y}}},
        {borders.top, {{box.min.x, inner.max.y}, box.max}},
    };
    for (const auto& [border, area] : sides) {
        // The styles `none` and `hidden` come first in litehtml's enum, so this passes the visible
        // ones, all painted as solid strips.
        if (border.width > 0 && border.style > litehtml::border_style_hidden) Record({area, ToColor(border.color)});
    }
}

void PageRecorder::transform_text(std::string& text, litehtml::text_transform change) {
    if (change == litehtml::text_transform_uppercase) text = Text::ToUpper(text);
    if (change == litehtml::text_transform_lowercase) text = Text::ToLower(text);
    if (change == litehtml::text_transform_capitalize) {
        const std::string initial = Text::Left(text, 1);
        // Replaces by byte count, as one character may take several bytes and its capital a
        // different number.
        text.replace(0, initial.size(), Text::ToUpper(initial));
    }
}

void PageRecorder::set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) {
    // Each entry is already cut by those around it, so the last alone is the whole clip, and
    // popping it restores the enclosing one.
    clips.push_back(clips.empty() ? ToArea(place) : ToArea(place).Within(clips.back()));
}

void PageRecorder::del_clip() {
    if (!clips.empty()) clips.pop_back();
}

void PageRecorder::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewport.width;
    media.height = media.device_height = viewport.height;
    media.color = 8;
    media.monochrome = media.color_index = 0;
    media.resolution = 96;
}

std::shared_ptr<Sprite> PageRecorder::FindImage(const char* source) const {
    const auto found = images.find(Resolve(source));
    return found == images.end() ? nullptr : found->second;
}

void PageRecorder::Record(PageMark mark) {
    // A mark's own clip, such as a background picture's, is narrowed by the enclosing one and
    // never widened.
    if (!clips.empty()) mark.clip = mark.clip ? mark.clip->Within(clips.back()) : clips.back();
    marks.push_back(std::move(mark));
}

}  // namespace Engine
