/// Unlit triangles in painting order: the interface and its text, and in the world sprites, particles and decals.
///
/// On screen, positions are pixels from the bottom left. Texture coordinates run from the top left. Paint in plain
/// order: clipping costs no extra draw, and on screen what does not overlap is regrouped by texture.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

enum class EBlend {
    Opaque,
    Alpha,
    /// Adds light and hides half of what is behind: luminous on dark ground, and still seen on snow.
    Glow,
    Additive,
};

/// Four bytes, red first, straight alpha.
using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor Pack(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

struct DrawVertex {
    Vector3 position;
    Vector2 uv;
    PackedColor color;
};

/// How triangles meet what is already drawn.
struct DrawStyle {
    EBlend blend = EBlend::Alpha;
    float brightness = 1;
    bool grey = false;
    /// Whether models in front hide them.
    bool depthTest = false;
    /// Whether the texture repeats beyond its edges.
    bool tiled = false;
    /// A promise that nothing shows through, which spares the blending.
    bool solid = false;

    bool operator==(const DrawStyle&) const = default;
};

class DrawList {
public:
    enum class ESpace { Screen, World };

    struct Box {
        Vector2 min;
        Vector2 max;
    };

    /// One draw call.
    struct Batch {
        const Texture* texture = nullptr;
        DrawStyle style;
        std::vector<std::uint32_t> indices;
        /// On screen: what each addition covers.
        std::vector<Box> covered;
    };

    explicit DrawList(ESpace space = ESpace::Screen) : space(space) {}

    /// `texture` may be null, for plain colour, and must live until the frame is drawn.
    void Add(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    /// Corners in order around the edge.
    void AddQuad(const Texture* texture, const std::array<DrawVertex, 4>& corners);
    /// An upright rectangle; `uvMin` lands on its top left corner.
    void AddRect(const Texture* texture, Vector2 min, Vector2 max, Color color, Vector2 uvMin = {0, 0},
                 Vector2 uvMax = {1, 1});

    /// Cuts what is added to this rectangle, within any earlier one. It is in the vertices' own coordinates, so it
    /// works on a canvas in the world too.
    void PushClip(Vector2 min, Vector2 max);
    void PopClip() { clips.pop_back(); }
    /// Applied to what is added, after clipping.
    void SetTransform(const std::optional<Matrix4>& matrix) { transform = matrix; }

    /// Holds for what is added from now on.
    DrawStyle style;

    /// For something solid that is about to be added over `cover`. If that hides the whole screen, all that has been
    /// added is dropped, and the answer is true.
    bool DropIfHiddenBy(const Box& cover);

    void Clear();
    std::span<const DrawVertex> Vertices() const { return allVertices; }
    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

private:
    void Append(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    Batch& BatchFor(const Texture* texture, const Box& box);
    static void Cover(Batch& batch, const Box& box);

    ESpace space;
    std::vector<DrawVertex> allVertices;
    /// Only the first `batchCount` are in use; the rest keep their memory for the next frame.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::vector<Box> clips;
    std::optional<Matrix4> transform;
};

}  // namespace Engine
