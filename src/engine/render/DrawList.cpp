/*
 * Gathers triangles in painting order into few batches that index one shared vertex array. What is
 * added is first cut to the innermost clip, then transformed, then given to a batch of fitting
 * texture and style. On screen each batch notes the boxes it covers, which lets later work sink
 * into an earlier batch when it overlaps nothing in between; in the world only the latest batch
 * can be joined. Batches keep their memory when the list is cleared.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace Engine {
namespace {

using Box = DrawList::Box;

/// Tells the shader to skip the texture, so that plain triangles can join any draw.
constexpr Vector2 kNoTexture{-4096, 0};
/// In square pixels. Larger plain shapes keep to draws of their own, where no texture is sampled for nothing.
constexpr float kLargePlainArea = 250 * 250;

// Boxes that only share an edge do not overlap, so pieces laid edge to edge can still be
// regrouped.
bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Contains(const Box& outer, const Box& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// Needs at least one vertex, as the first one starts both corners.
Box BoxAround(std::span<const DrawVertex> vertices) {
    Box box{vertices[0].position, vertices[0].position};
    for (const DrawVertex& vertex : vertices) {
        box.min = glm::min(box.min, Vector2(vertex.position));
        box.max = glm::max(box.max, Vector2(vertex.position));
    }
    return box;
}

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
    DrawVertex vertex{LerpUnclamped(from.position, to.position, t), LerpUnclamped(from.uv, to.uv, t), {}};
    for (std::size_t channel = 0; channel < 4; ++channel) {
        // Adding a half before the cast rounds to the nearest: 127.6 becomes 128, not 127.
        vertex.color[channel] =
            static_cast<std::uint8_t>(Lerp<float>(from.color[channel], to.color[channel], t) + 0.5f);
    }
    return vertex;
}

/// Keeps the part of a convex polygon that lies on one side (1 or -1) of an upright or level line.
void CutPolygon(std::vector<DrawVertex>& polygon, int axis, float limit, float side) {
    // The new corners are appended behind the old ones, which are erased at the end, so the old
    // count has to be fixed before the loop.
    const std::size_t count = polygon.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Copied, because appending can move the vector's storage and leave a reference dangling.
        const DrawVertex from = polygon[index];
        const DrawVertex to = polygon[(index + 1) % count];
        const float fromInside = (from.position[axis] - limit) * side;
        const float toInside = (to.position[axis] - limit) * side;
        if (fromInside >= 0) polygon.push_back(from);
        if ((fromInside >= 0) != (toInside >= 0)) {
            // The edge crosses the line here. From x = 80 to 130 with the limit at 100 and side 1,
            // the distances are -20 and 30, so t is 0.4 and the new corner sits at 100. Their
            // signs differ, so the divisor is not zero.
            polygon.push_back(Between(from, to, fromInside / (fromInside - toInside)));
        }
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

struct Triangles {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
};

Triangles CutTo(const Box& clip, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    Triangles kept;
    std::vector<DrawVertex> polygon;
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        polygon = {vertices[indices[corner]], vertices[indices[corner + 1]], vertices[indices[corner + 2]]};
        const Box box = BoxAround(polygon);
        if (!Overlap(clip, box)) continue;
        // The box is the uncut triangle's and does not change in the loop, so a triangle wholly
        // inside the clip skips both passes.
        for (int axis = 0; axis < 2 && !Contains(clip, box); ++axis) {
            CutPolygon(polygon, axis, clip.min[axis], 1);
            CutPolygon(polygon, axis, clip.max[axis], -1);
        }
        const auto first = static_cast<std::uint32_t>(kept.vertices.size());
        kept.vertices.insert(kept.vertices.end(), polygon.begin(), polygon.end());
        // A convex polygon stays convex when cut, so a fan from its first corner fills it: five
        // corners give three triangles, and fewer than three give none.
        for (std::uint32_t next = 2; next < polygon.size(); ++next) {
            kept.indices.insert(kept.indices.end(), {first, first + next - 1, first + next});
        }
    }
    return kept;
}

}  // namespace

void DrawList::Add(const Texture* texture, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    if (clips.empty()) return Append(texture, vertices, indices);

    // The box settles the common cases without cutting: wholly inside goes in as it is, wholly
    // outside is dropped.
    const Box box = BoxAround(vertices);
    const Box& clip = clips.back();
    if (Contains(clip, box)) return Append(texture, vertices, indices);
    if (!Overlap(clip, box)) return;
    const Triangles kept = CutTo(clip, vertices, indices);
    if (!kept.indices.empty()) Append(texture, kept.vertices, kept.indices);
}

void DrawList::AddQuad(const Texture* texture, const std::array<DrawVertex, 4>& corners) {
    // Two triangles that share the diagonal from corner 0 to corner 2, which is why the corners
    // must run around the edge.
    static constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    Add(texture, corners, kIndices);
}

void DrawList::AddRect(const Texture* texture, Vector2 min, Vector2 max, Color color, Vector2 uvMin, Vector2 uvMax) {
    const PackedColor packed = Pack(color);
    // Clockwise from the top left. Positions grow upward but texture coordinates downward, so the
    // highest y takes the lowest v.
    AddQuad(texture, {{{{min.x, max.y, 0}, uvMin, packed},
                       {{max.x, max.y, 0}, {uvMax.x, uvMin.y}, packed},
                       {{max.x, min.y, 0}, uvMax, packed},
                       {{min.x, min.y, 0}, {uvMin.x, uvMax.y}, packed}}});
}

void DrawList::PushClip(Vector2 min, Vector2 max) {
    if (!clips.empty()) {
        min = glm::max(min, clips.back().min);
        max = glm::min(max, clips.back().max);
    }
    // Clips that do not meet would leave the maximum below the minimum: 0 to 100 with 150 to 200
    // gives 150 to 100. Raising it to 150 leaves a rectangle without area, still pushed so that
    // each pop matches its push.
    clips.push_back({min, glm::max(min, max)});
}

bool DrawList::DropIfHiddenBy(const Box& cover) {
    // A pixel is covered when its middle is.
    const Box screen{Vector2(0.25f), Screen::Size() - 0.25f};
    const bool clipped = !clips.empty() && !Contains(clips.back(), screen);
    // The cover must be in screen pixels, with no transform to move it and no clip to trim it, or
    // something beneath could still show. On a screen 1920 wide it has to span 0.25 to 1919.75.
    if (space != ESpace::Screen || transform || clipped || !Contains(cover, screen)) return false;
    // Clips and style stay, since painting goes on with them. Old batches are emptied when they
    // are next taken into use.
    allVertices.clear();
    batchCount = 0;
    return true;
}

void DrawList::Clear() {
    allVertices.clear();
    clips.clear();
    transform.reset();
    style = {};
    batchCount = 0;
}

void DrawList::Append(const Texture* texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices) {
    const auto first = static_cast<std::uint32_t>(allVertices.size());
    allVertices.insert(allVertices.end(), vertices.begin(), vertices.end());
    // Taken after the insertion, which may have moved the vertices.
    const auto added = std::span(allVertices).subspan(first);
    for (DrawVertex& vertex : added) {
        if (transform) vertex.position = *transform * Vector4(vertex.position, 1);
        if (!texture) vertex.uv = kNoTexture;
    }

    // Measured after the transform, so the box is what the triangles really cover on screen.
    Batch& batch = BatchFor(texture, space == ESpace::Screen ? BoxAround(added) : Box{});
    // The caller's indices count from its own first vertex, so they are shifted to where these
    // vertices landed.
    for (const std::uint32_t index : indices) batch.indices.push_back(first + index);
}

/// The earliest batch that fits and that the box can sink to without passing anything that it overlaps.
DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Box& box) {
    const Vector2 size = box.max - box.min;
    // A plain shape of 200 x 300 may join any texture's batch of the same style; one of 250 x 250
    // may not.
    const bool joinsAnyTexture = !texture && size.x * size.y < kLargePlainArea;

    Batch* chosen = nullptr;
    // Goes back from the newest batch, moving the choice earlier at each match. A batch that the
    // box overlaps ends the search but may itself be chosen, since the new indices come after its
    // own. With text, then an icon, more text clear of the icon joins the first batch.
    for (std::size_t index = batchCount; index-- > 0;) {
        Batch& batch = batches[index];
        if (batch.style == style && (batch.texture == texture || joinsAnyTexture)) chosen = &batch;
        if (space == ESpace::World) break;
        if (std::ranges::any_of(batch.covered, [&](const Box& other) { return Overlap(box, other); })) break;
    }
    if (!chosen) {
        // A batch left from an earlier frame is reused before a new one is made, so its texture,
        // style and lists must all be set again.
        if (batchCount == batches.size()) batches.emplace_back();
        chosen = &batches[batchCount++];
        chosen->texture = texture;
        chosen->style = style;
        chosen->indices.clear();
        chosen->covered.clear();
    }
    if (space == ESpace::Screen) Cover(*chosen, box);
    return *chosen;
}

/// Neighbours in a row, such as the glyphs of a line, are noted as one box to keep the overlap tests few.
void DrawList::Cover(Batch& batch, const Box& box) {
    if (!batch.covered.empty()) {
        Box& last = batch.covered.back();
        const Vector2 reach{box.max.y - box.min.y, 0};
        // Stretches the box left by its own height: a glyph 20 high joins a box that ends less
        // than 20 to its left, if the two share some height and that box is under 60 high. The
        // joined box may take in bare space, which can cost an extra batch but not the painting
        // order.
        if (Overlap({box.min - reach, box.max}, last) && last.max.y - last.min.y < 3 * reach.x) {
            last = {glm::min(last.min, box.min), glm::max(last.max, box.max)};
            return;
        }
    }
    batch.covered.push_back(box);
}

}  // namespace Engine
