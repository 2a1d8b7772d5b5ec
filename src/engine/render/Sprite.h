/// A picture, from assets/images or from a download. Loading one checks the file's kind and decodes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

struct AssetFile;

class Sprite {
public:
    static constexpr std::string_view kAssetFolder = "images";
    /// Sharper copies of an image may lie at its address in "images@2x" and "images@4x", with twice and four times as
    /// many pixels a side. The build bakes every SVG so, to be sharp on screens up to 3840 x 2160.
    static constexpr int kDensities[] = {2, 4};

    /// A copy of the picture with `density` times as many pixels a side, read from its file when first drawn.
    struct Denser {
        float density = 1;
        std::string path;
        mutable std::shared_ptr<Texture> texture;
    };

    Sprite(std::shared_ptr<Texture> texture, std::string name) : name(std::move(name)), texture(std::move(texture)) {}
    /// `denser` rises in density.
    Sprite(std::shared_ptr<Texture> texture, std::vector<Denser> denser, std::string name)
        : name(std::move(name)), texture(std::move(texture)), denser(std::move(denser)) {}

    static std::shared_ptr<Sprite> Load(const AssetFile& file);
    /// Null, with the reason in the log, unless its header is a picture's that may be drawn. Its pixels are decoded
    /// when it is first drawn, and one that turns out corrupt then is logged and draws nothing.
    static std::shared_ptr<Sprite> FromBytes(std::string bytes, std::string name = "download");

    /// Draws from the texture of the same file that was given before, if one lives, as `Texture::SameAsBefore` does:
    /// for a picture read on another thread, once it reaches the main thread and before it is drawn.
    void ShareTexture() { texture = Texture::SameAsBefore(std::move(texture)); }

    /// In pixels of its own file, as its header declares them: the units it is laid out in.
    Vector2 Size() const { return texture->Size(); }
    const Texture* GetTexture() const { return texture.get(); }
    /// The least dense copy that is sharp at this many pixels on screen, or the densest when none is, decoded no larger
    /// than it is drawn. Only the copy handed out is decoded. A copy that cannot be read is logged, and the picture's
    /// own file drawn in its place.
    const Texture* TextureFor(Vector2 drawnSize) const;

    /// The address, or where it came from.
    const std::string name;

private:
    const Texture* DensityFor(Vector2 drawnSize) const;

    std::shared_ptr<Texture> texture;
    std::vector<Denser> denser;
};

}  // namespace Engine
