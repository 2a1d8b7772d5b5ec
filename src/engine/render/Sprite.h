/// A picture, from assets/images or from a download. Loading one checks the file's kind and decodes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace Engine {

struct AssetFile;

class Sprite {
public:
    static constexpr std::string_view kAssetFolder = "images";

    Sprite(std::shared_ptr<Texture> texture, std::string name) : name(std::move(name)), texture(std::move(texture)) {}

    static std::shared_ptr<Sprite> Load(const AssetFile& file);
    /// Null, with the reason in the log, unless its header is a picture's that may be drawn. Its pixels are decoded
    /// when it is first drawn, and one that turns out corrupt then is logged and draws nothing.
    static std::shared_ptr<Sprite> FromBytes(std::string bytes, std::string name = "download");

    /// In pixels, as the file declares.
    Vector2 Size() const { return texture->Size(); }
    const Texture* GetTexture() const { return texture.get(); }
    /// The texture, sharp at this many pixels on screen if it is an SVG.
    const Texture* TextureFor(Vector2 drawnSize) const {
        texture->SharpenFor(drawnSize);
        return texture.get();
    }

    /// The address, or where it came from.
    const std::string name;

private:
    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
