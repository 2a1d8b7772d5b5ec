/*
 * Makes sprites from asset files or from downloaded bytes, and picks the texture that suits the
 * size at which one is drawn. Loading an asset only notes where its denser copies lie. TextureFor
 * reads such a copy when a drawing first calls for it, then keeps it in the mutable slot of its
 * Denser entry.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    std::vector<Denser> denser;
    // Walks the densities upwards, so the list rises as TextureFor needs: it takes the first copy
    // dense enough, or else the last.
    for (const int density : kDensities) {
        const std::string folder = fmt::format("{}@{}x", kAssetFolder, density);
        if (const AssetFile* copy = Assets::Find(folder, file.address)) {
            denser.push_back({.density = static_cast<float>(density), .path = copy->path});
        }
    }
    return std::make_shared<Sprite>(Texture::FromFile(file.ReadBytes(), file.address), std::move(denser), file.address);
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string bytes, std::string name) {
    try {
        auto texture = Texture::FromFile(std::move(bytes), name);
        if (texture->GetPixels().bytes.empty()) return nullptr;
        return std::make_shared<Sprite>(std::move(texture), std::move(name));
    } catch (const std::runtime_error& error) {
        Log::Warning("\"{}\" is {}", name, error.what());
        return nullptr;
    }
}

const Texture* Sprite::TextureFor(Vector2 drawnSize) const {
    if (denser.empty()) return texture.get();
    const Vector2 size = texture->Size();
    if (!(size.x > 0 && size.y > 0)) return texture.get();
    // A slight enlargement cannot be seen.
    constexpr float kUnseenEnlargement = 1.12f;
    // The side that is stretched more decides. A 100 x 100 picture drawn at 200 x 150 wants 2 /
    // 1.12 = 1.79 and takes a 2x copy; at 110 x 110 it wants 0.98 and keeps its own file.
    const float wanted = std::max(drawnSize.x / size.x, drawnSize.y / size.y) / kUnseenEnlargement;
    if (!(wanted > 1)) return texture.get();
    const auto sharp = std::ranges::find_if(denser, [&](const Denser& copy) { return copy.density >= wanted; });
    const Denser& copy = sharp == denser.end() ? denser.back() : *sharp;
    if (!copy.texture) {
        constexpr const char* kUnread = "The image \"{}\" is drawn without its sharper copy: {} {}";
        if (std::optional<std::string> bytes = Files::Read(copy.path); !bytes) {
            Log::Error(kUnread, name, copy.path, "cannot be read");
        } else {
            try {
                copy.texture = Texture::FromFile(std::move(*bytes), copy.path);
            } catch (const std::runtime_error& error) {
                Log::Error(kUnread, name, copy.path, fmt::format("is {}", error.what()));
            }
        }
        // Fills the slot after a failure too, so the file is not read, nor the error logged, at
        // every drawing.
        if (!copy.texture) copy.texture = texture;
    }
    return copy.texture.get();
}

}  // namespace Engine
