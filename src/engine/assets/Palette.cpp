// Colours as files write them, among them the named ones of assets/config/Palette.json.

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"

namespace Engine {

namespace {

// Values are kept as text and go straight to `Color::FromHex` when a name is looked up, so a
// palette entry can't name another entry, and a badly written one shows up only when it is used.
struct NamedColors {
    NamedColors() { ReadJson(hexByName, Assets::Config("Palette").ReadDocument().Root()); }

    OrderedMap<std::string, std::string> hexByName;
};

// "#ff8000/0.5" is the hex colour with its alpha replaced by 0.5; without a slash the colour keeps
// the alpha it has. An alpha that isn't a number rejects the whole text rather than falling back
// to opaque.
std::optional<Color> ParseColor(std::string_view text) {
    const std::size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    const auto color =
        Color::FromHex(name.starts_with('#') ? std::string(name) : Shared<NamedColors>().hexByName.ValueOr(name));
    if (!color || slash == std::string_view::npos) return color;
    const auto alpha = Text::ParseFloat(text.substr(slash + 1));
    return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

}  // namespace

void JsonCodec<Color>::Read(Color& color, const JsonInput& in) {
    if (in.IsText()) {
        const auto parsed = ParseColor(in.AsText());
        if (!parsed) in.Fail("unknown colour " + in.Dump());
        color = *parsed;
        return;
    }
    const std::size_t channels = in.ArraySize();
    if (channels != 3 && channels != 4) in.Fail("expected three or four numbers");
    // Three numbers give an opaque colour: [1, 0.5, 0] gets alpha 1.
    color = {in.At(0).AsFloat(), in.At(1).AsFloat(), in.At(2).AsFloat(), channels == 4 ? in.At(3).AsFloat() : 1};
}

}  // namespace Engine
