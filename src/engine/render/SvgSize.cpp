#include "engine/render/SvgSize.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

/// The rasteriser reads no more attributes than this of one element.
constexpr int kMostAttributes = 127;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A number at the very start of `text`, in the rasteriser's grammar, or 0 when there is none. `text` moves past it.
float TakeNumber(std::string_view& text) {
    std::size_t end = 0;
    const auto after = [&](std::size_t place) { return place < text.size() ? text[place] : '\0'; };
    const auto digits = [&] {
        while (end < text.size() && IsDigit(text[end])) ++end;
    };
    if (after(end) == '-' || after(end) == '+') ++end;
    digits();
    if (after(end) == '.') {
        ++end;
        digits();
    }
    // "1em" and "1ex" are units, not exponents.
    if ((after(end) == 'e' || after(end) == 'E') && after(end + 1) != 'm' && after(end + 1) != 'x') {
        ++end;
        if (after(end) == '-' || after(end) == '+') ++end;
        digits();
    }
    std::string_view number = text.substr(0, end);
    text.remove_prefix(end);
    if (number.starts_with('+')) number.remove_prefix(1);
    float value = 0;
    const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() ? value : 0;
}

/// A percentage, or a length in letter sizes, counts as nothing: the rasteriser reads it before it knows what it is of.
float LengthOf(std::string_view text) {
    const float value = TakeNumber(text);
    return text.starts_with('%') || text.starts_with("em") || text.starts_with("ex") ? 0 : value;
}

/// What the `<svg>` elements read so far declare; a later element overrides an earlier one.
struct DeclaredSize {
    float width = 0;
    float height = 0;
    float viewWidth = 0;
    float viewHeight = 0;

    /// False when the rasteriser reads no further attributes of this element.
    bool Read(std::string_view name, std::string_view value) {
        if (name == "width") width = LengthOf(value);
        if (name == "height") height = LengthOf(value);
        return name != "viewBox" || ReadViewBox(value);
    }

    bool IsPositive() const { return (width != 0 ? width : viewWidth) > 0 && (height != 0 ? height : viewHeight) > 0; }

private:
    /// A view box of fewer than four numbers keeps what it has, and ends the element.
    bool ReadViewBox(std::string_view text) {
        float ignored = 0;
        for (float* number : {&ignored, &ignored, &viewWidth, &viewHeight}) {
            *number = TakeNumber(text);
            while (!text.empty() && (IsSpace(text.front()) || text.front() == '%' || text.front() == ',')) {
                text.remove_prefix(1);
            }
            if (text.empty() && number != &viewHeight) return false;
        }
        return true;
    }
};

/// One tag, from after its "<" to before its ">", split as the rasteriser splits it.
class Tag {
public:
    explicit Tag(std::string_view inside) : text(inside) {
        Skip();
        if (!text.empty() && text.front() == '/') {
            closing = true;
            text.remove_prefix(1);
        }
        std::size_t end = 0;
        while (end < text.size() && !IsSpace(text[end])) ++end;
        name = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
    }

    /// Each attribute's name and value, in order, until `visit` answers false.
    template <class Visit>
    void Attributes(Visit visit) {
        for (int count = 0; count < kMostAttributes; ++count) {
            Skip();
            if (text.empty() || text.front() == '/') return;
            std::size_t end = 0;
            while (end < text.size() && !IsSpace(text[end]) && text[end] != '=') ++end;
            const std::string_view attribute = text.substr(0, end);
            text.remove_prefix(std::min(end + 1, text.size()));
            const std::size_t quote = text.find_first_of("\"'");
            if (quote == std::string_view::npos) return;
            const std::size_t close = text.find(text[quote], quote + 1);
            if (!visit(attribute, text.substr(quote + 1, close - quote - 1))) return;
            text.remove_prefix(std::min(close, text.size() - 1) + 1);
        }
    }

    std::string_view name;
    bool closing = false;

private:
    void Skip() {
        while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    }

    std::string_view text;
};

}  // namespace

bool SvgDeclaresItsSize(std::string_view file) {
    // The rasteriser stops at the first NUL, and ends a tag at the first ">" even inside quotes.
    file = file.substr(0, file.find('\0'));
    DeclaredSize size;
    bool inDefinitions = false;
    for (std::size_t open = file.find('<'); open != std::string_view::npos; open = file.find('<', open)) {
        const std::size_t close = file.find('>', open);
        if (close == std::string_view::npos) break;
        Tag tag(file.substr(open + 1, close - open - 1));
        open = close;
        if (tag.name == "defs") inDefinitions = !tag.closing;
        if (tag.name != "svg" || tag.closing || inDefinitions) continue;
        tag.Attributes([&](std::string_view name, std::string_view value) { return size.Read(name, value); });
    }
    return size.IsPositive();
}

}  // namespace Engine
