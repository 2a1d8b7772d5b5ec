/*
 * Splits a text at its tags and turns the runs between them into glyphs that carry font, size,
 * colour and advance. Open colours and sizes are kept on stacks and open bold and italic tags are
 * counted, so tags may nest and close in any order. Whatever does not parse as a tag comes out as
 * ordinary text.
 */
#include "engine/ui/text/StyledText.h"

#include "engine/core/Text.h"

namespace Engine {
namespace {

// The closing bracket counts towards this, so at most 23 characters may stand between the
// brackets.
constexpr std::size_t kLongestTag = 24;
constexpr float kLargestTagSize = 1000;

class Styler {
public:
    explicit Styler(const TextStyle& style) : style(style) {}

    void AddRun(std::string_view run) {
        // A bold tag only ever raises the weight: text that is already Black stays Black. This
        // relies on the weights being declared from light to heavy.
        const Font& font =
            Fonts::Face(bold > 0 ? std::max(style.weight, EWeight::Bold) : style.weight, style.italic || italic > 0);
        const float size = sizes.empty() ? style.size : sizes.back();
        const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
        // Capitals are made run by run, after the tags have been taken out, so tag names keep
        // their case and are still recognised.
        for (const char32_t character : style.uppercase ? Text::Decode(Text::ToUpper(run)) : Text::Decode(run)) {
            // An advance of 0.5 em with a spacing of 10 at size 20 gives (0.5 + 0.1) * 20 = 12.
            const float advance = (font.Advance(character) + style.spacing / 100) * size;
            glyphs.push_back({character, &font, size, color, {}, advance});
        }
    }

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with("color=")) return Push(colors, Color::FromHex(tag.substr(tag.find('=') + 1)));
        if (tag.starts_with("size=")) {
            const auto size = Text::ParseFloat(tag.substr(tag.find('=') + 1));
            return size && *size > 0 && *size <= kLargestTagSize && Push(sizes, size);
        }
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (tag == "b" || tag == "/b") return Count(bold, tag);
        if (tag == "i" || tag == "/i") return Count(italic, tag);
        return false;
    }

    std::vector<TextGlyph> glyphs;

private:
    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // A closing tag without an opening one is swallowed and changes nothing.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    static bool Count(int& depth, std::string_view tag) {
        // In "<b><b>x</b>y</b>" the y is still bold, at depth 1. Stopping at zero keeps a stray
        // closing tag from cancelling a later opening one.
        depth = std::max(depth + (tag.starts_with('/') ? -1 : 1), 0);
        return true;
    }

    // Held by reference, so the style must outlive the styler.
    const TextStyle& style;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

}  // namespace

std::vector<TextGlyph> StyleText(std::string_view text, const TextStyle& style) {
    Styler styler(style);
    styler.glyphs.reserve(text.size());
    for (std::size_t open = 0; style.rich && (open = text.find('<')) != std::string_view::npos;) {
        styler.AddRun(text.substr(0, open));
        text.remove_prefix(open + 1);
        const std::size_t close = text.substr(0, kLongestTag).find('>');
        if (close != std::string_view::npos && styler.ApplyTag(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the bracket itself is passed on as text, and the search resumes right behind
            // it. In "a < <b>b" the first bracket is printed and the tag after it still works.
            styler.AddRun("<");
        }
    }
    styler.AddRun(text);
    return std::move(styler.glyphs);
}

}  // namespace Engine
