#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    return std::make_shared<Sprite>(Texture::FromFile(file.ReadBytes(), file.address), file.address);
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string bytes, std::string name) {
    try {
        auto texture = Texture::FromFile(std::move(bytes), name);
        // An SVG is decoded to find its size; a picture's header has said it, or why the picture is refused.
        if (texture->Size() == Vector2(0)) {
            texture->GetPixels();
            return nullptr;
        }
        return std::make_shared<Sprite>(std::move(texture), std::move(name));
    } catch (const std::runtime_error& error) {
        Log::Warning("\"{}\" is {}", name, error.what());
        return nullptr;
    }
}

}  // namespace Engine
