/// The graphics device's copies of textures and meshes: made on first use, renewed on change, and dropped after
/// their originals; a large mesh's also when it has not been drawn for a while.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/gl/GlObject.h"

namespace Engine {

class Mesh;
class Texture;

class GpuCopies {
public:
    GpuCopies();

    void Bind(const Texture& texture, bool tiled);
    /// Binds its vertices and its indices.
    void Bind(const Mesh& mesh);
    void DropUnwanted();

private:
    /// Orphans are dropped before each frame, so an address is never taken for that of an earlier original.
    struct Copy {
        std::weak_ptr<const void> original;
        int revision = -1;
    };
    struct TextureCopy : Copy {
        GlTexture texture;
    };
    struct MeshCopy : Copy {
        GlBuffer vertices;
        GlBuffer indices;
        double lastUsed = 0;
    };

    std::unordered_map<const Texture*, TextureCopy> textures;
    std::unordered_map<const Mesh*, MeshCopy> meshes;
    /// By mipmaps, and then by tiling.
    std::array<std::array<GlSampler, 2>, 2> samplers;
};

}  // namespace Engine
