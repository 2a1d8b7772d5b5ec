/*
 * Keeps one running total of pixels and remembers each texture's outcome, so a texture charged
 * again adds nothing and gets the same answer.
 */
#include "engine/render/PictureBudget.h"

#include <fmt/format.h>

#include "engine/render/Texture.h"

namespace Engine {

std::optional<std::string> PictureBudget::Charge(const std::shared_ptr<const Texture>& texture) {
    const std::string refusal =
        fmt::format("past the {} pixels that {} pictures may have together", kMostPixels, owners);
    if (counted.contains(texture)) return std::nullopt;
    if (refused.contains(texture)) return refusal;
    const Vector2 size = texture->Size();
    const auto pixels = static_cast<long long>(size.x) * static_cast<long long>(size.y);
    // A refused picture adds nothing to the total, so a smaller one may still fit later.
    if (spent + pixels > kMostPixels) {
        refused.insert(texture);
        return refusal;
    }
    spent += pixels;
    counted.insert(texture);
    return std::nullopt;
}

}  // namespace Engine
