#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/assets/Assets.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    std::vector<Denser> denser;
    for (const int density : kDensities) {
        const std::string folder = fmt::format("{}@{}x", kAssetFolder, density);
        if (const AssetFile* copy = Assets::Find(folder, file.address)) {
            denser.push_back({static_cast<float>(density),
                              Texture::FromFile(copy->ReadBytes(), fmt::format("{}@{}x", file.address, density))});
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
    const float wanted = std::max(drawnSize.x / size.x, drawnSize.y / size.y) / kUnseenEnlargement;
    if (!(wanted > 1)) return texture.get();
    const auto sharp = std::ranges::find_if(denser, [&](const Denser& copy) { return copy.density >= wanted; });
    return (sharp == denser.end() ? denser.back() : *sharp).texture.get();
}

}  // namespace Engine
