/// The graphics device's copies of textures and meshes: made on first use, renewed on change, and dropped after
/// their originals; a large mesh's also when it has not been drawn for a while. A large picture is copied a few rows
/// a frame, with the smaller copies that were made beside its decoding, into a texture of its own that is drawn once
/// it is whole.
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

    /// What is bound in place of a picture that the device has no whole copy of yet: one that is still being decoded
    /// or copied, or that was refused.
    enum class EStandIn {
        /// Nothing to see, as for a picture on the screen, which shows its place until it is ready.
        Clear,
        /// Lets a surface show its own colour, which the picture would only have tinted.
        White,
    };

    /// True when it is the picture itself that is bound.
    bool Bind(const Texture& texture, bool tiled, EStandIn standIn);
    /// Binds its vertices and its indices.
    void Bind(const Mesh& mesh);
    /// Before each frame.
    void DropUnwanted();
    /// Whether a picture that the last frame drew is still being copied.
    bool IsCopying() const;
    /// Of pictures, since the frame began.
    std::size_t CopiedBytes() const { return copied; }

private:
    /// Orphans are dropped before each frame, so an address is never taken for that of an earlier original.
    struct Copy {
        std::weak_ptr<const void> original;
        int revision = -1;
    };
    struct TextureCopy : Copy {
        std::unique_ptr<GlTexture> texture = std::make_unique<GlTexture>();
        /// The new pixels, while they are copied.
        std::unique_ptr<GlTexture> filling;
        /// Whether `texture` holds the picture.
        bool whole = false;
        int fillingRevision = -1;
        /// The frame that last copied rows into it: one that is no longer drawn is dropped.
        std::int64_t fillingFrame = 0;
        /// The level of detail being copied, and its rows that are.
        int levelFilled = 0;
        int rowsFilled = 0;
    };
    struct MeshCopy : Copy {
        GlBuffer vertices;
        GlBuffer indices;
        double lastUsed = 0;
    };

    /// Copies the next rows of a picture, as many as this frame has room for. True once it is whole.
    bool FillRows(const Texture& texture, TextureCopy& copy);

    std::unordered_map<const Texture*, TextureCopy> textures;
    std::int64_t frame = 0;
    /// Bytes still to be copied in this frame.
    std::size_t frameRoom = 0;
    std::size_t copied = 0;
    std::unordered_map<const Mesh*, MeshCopy> meshes;
    /// By mipmaps, and then by tiling.
    std::array<std::array<GlSampler, 2>, 2> samplers;
    /// Of one pixel each, by `EStandIn`.
    std::array<GlTexture, 2> standIns;
};

}  // namespace Engine
