/*
 * Turns layer names into indices and bit masks. A name's place in the "Layers" config is its layer
 * number.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Shared.h"

namespace Engine {

namespace {

struct LayerNames {
    LayerNames() {
        const JsonDocument document = Assets::Config("Layers").ReadDocument();
        ReadJson(names, document.Root());
        // Each index becomes a shift in a mask, so the list must not outgrow the mask.
        if (std::ssize(names) > kLayerCount) document.Root().Fail("too many layers");
    }

    std::vector<std::string> names;
};

}  // namespace

std::optional<int> FindLayer(std::string_view name) {
    const auto& names = Shared<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    // If a name is listed twice, the first place counts.
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const auto layer = FindLayer(name)) {
            // Names at places 0 and 2 give 1 | 4 = 5.
            mask.bits |= 1u << *layer;
        } else {
            // An unknown name is skipped and the others still count, whereas `Read` below fails on
            // one.
            Log::Error("There is no layer named {}", name);
        }
    }
    return mask;
}

void JsonCodec<LayerMask>::Read(LayerMask& mask, const JsonInput& in) {
    mask = LayerMask::All();
    if (in.IsText() && in.AsText() == "all") return;
    // From here the value is a list, and an empty one gives a mask without layers.
    mask = {};
    for (std::size_t index = 0; index < in.ArraySize(); ++index) {
        const JsonInput name = in.At(index);
        const auto layer = FindLayer(name.AsText());
        // `Fail` must not return, since the next line dereferences `layer`.
        if (!layer) name.Fail("unknown layer " + name.Dump());
        mask.bits |= 1u << *layer;
    }
}

}  // namespace Engine
