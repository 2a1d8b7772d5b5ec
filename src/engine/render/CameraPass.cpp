/*
 * Collects what renderers submit for one camera and sorts it into the order of drawing. Gather
 * sets the view before it calls them, because their calls read the eye, the forward axis and the
 * frustum. Meshes are split into solid and blended, while quads share one vector that the Begin
 * calls divide into runs; a quad joins the latest run, so a Begin call must come before it.
 * Sorting then copies the runs into the ground and air lists.
 */
#include "engine/render/CameraPass.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"

namespace Engine {
namespace {

/// Light adds up the same in any order. So it comes after all that hides things, and is grouped by texture.
constexpr float kLightOrder = std::numeric_limits<float>::max();

const Texture* TextureOf(const Material& material) {
    return material.texture ? material.texture->GetTexture() : nullptr;
}

}  // namespace

// The upper material settles light, colour and texture placement. The part's own supplies the
// texture where the upper has none, and the blend where the upper is opaque; either can make the
// surface double-sided, and the larger cutoff holds.
Surface Surface::Of(const Material& part, const Material& over) {
    const float emitted = over.emissionEnabled ? over.emissionStrength : 0;
    return {.texture = TextureOf(over.texture ? over : part),
            .blend = over.blend == EBlend::Opaque ? part.blend : over.blend,
            .tiled = !over.texture || over.IsTiled(),
            .lit = over.lit,
            .doubleSided = part.doubleSided || over.doubleSided,
            .cutoff = std::max(part.cutoff, over.cutoff),
            .brightness = over.Brightness(),
            .opacity = over.Opacity(),
            .emission = Vector3(over.emission.r, over.emission.g, over.emission.b) * emitted,
            .rim = over.rim,
            .uvTransform = over.UvTransform()};
}

Brush Brush::Of(const Material& material) {
    // Opaque turns into Alpha here, and an exposure below 1 counts as 1, so the style can brighten
    // but not dim.
    return {TextureOf(material),
            {.blend = material.blend == EBlend::Opaque ? EBlend::Alpha : material.blend,
             .brightness = std::max(material.exposure, 1.0f),
             .grey = material.grey,
             .depthTest = true,
             .tiled = material.IsTiled()},
            material.UvTransform()};
}

void CameraPass::Gather(const Camera& camera) {
    const Node& node = *camera.GetNode();
    viewProjection = camera.ViewProjection();
    frustum = Frustum(viewProjection);
    eye = node.Position();
    right = node.Right();
    up = node.Up();
    forward = node.Forward();

    solidMeshes.clear();
    blendedMeshes.clear();
    skinnedVertices.clear();
    runs.clear();
    quads.clear();
    for (DrawList* list : {&ground, &air, &overlay}) list->Clear();

    for (Renderer* renderer : Shared<Stage>().Renderers()) {
        if (camera.layers.Contains(renderer->GetNode()->Layer())) Guarded([&] { renderer->Submit(*this); });
    }
    Sort();
}

void CameraPass::AddMesh(Mesh& mesh, Surface surface, const Matrix4& matrix, Color tint,
                         std::span<const Matrix4> joints) {
    if (mesh.Triangles().empty()) return;
    // The columns of the transpose are the matrix's rows. The fourth is dropped, which loses
    // nothing for an affine matrix, where it is 0, 0, 0, 1.
    const Matrix4 rows = glm::transpose(matrix);
    // A negative determinant means a mirroring matrix, which reverses the winding of the
    // triangles.
    surface.mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    MeshDraw draw{&mesh,
                  0,
                  static_cast<std::uint32_t>(mesh.Triangles().size()),
                  surface,
                  {{rows[0], rows[1], rows[2]}, tint},
                  glm::dot(Vector3(matrix[3]) - eye, forward),
                  solidMeshes.size() + blendedMeshes.size()};

    auto& draws = surface.blend == EBlend::Opaque ? solidMeshes : blendedMeshes;
    // Posed vertices are appended for the whole pass, so this mesh's start is the size before
    // skinning. A posed mesh is drawn whole, even if it has cells.
    if (!joints.empty()) {
        draw.firstSkinned = skinnedVertices.size();
        Skin(mesh, joints, skinnedVertices);
    } else if (mesh.Cells().size() > 1) {
        return AddVisibleCells(draw, matrix, draws);
    }
    draws.push_back(draw);
}

void CameraPass::AddVisibleCells(MeshDraw draw, const Matrix4& matrix, std::vector<MeshDraw>& draws) const {
    // Including the mesh's matrix gives the planes in the mesh's own space, so the cells' bounds
    // are tested as stored.
    const Frustum local(viewProjection * matrix);
    bool extendsLast = false;
    for (const Mesh::Cell& cell : draw.mesh->Cells()) {
        const bool seen = local.Touches(cell.bounds);
        // Visible neighbours become one draw by raising its count, which relies on their index
        // ranges following one another. Seen, seen, hidden, seen gives two draws.
        if (seen && extendsLast) {
            draws.back().indexCount += cell.count;
        } else if (seen) {
            draw.firstIndex = cell.first;
            draw.indexCount = cell.count;
            draws.push_back(draw);
        }
        extendsLast = seen;
    }
}

void CameraPass::BeginQuads(const Brush& brush, Vector3 place) {
    // Negated, so that the furthest comes first: a run 30 units ahead gets -30 and is drawn before
    // one at -10.
    const float order = brush.style.blend == EBlend::Alpha ? -glm::dot(place - eye, forward) : kLightOrder;
    runs.push_back({brush, false, order, quads.size()});
}

void CameraPass::BeginGroundQuads(const Brush& brush, int order) {
    runs.push_back({brush, true, static_cast<float>(order), quads.size()});
}

void CameraPass::AddQuad(Vector3 centre, Vector3 halfRight, Vector3 halfUp, Color color) {
    const PackedColor packed = Pack(color);
    // Tested after packing, so that an alpha too small to reach 1 of 255 is dropped as well.
    if (packed[3] == 0) return;
    AddCorners({{{centre - halfRight + halfUp, {0, 0}, packed},
                 {centre + halfRight + halfUp, {1, 0}, packed},
                 {centre + halfRight - halfUp, {1, 1}, packed},
                 {centre - halfRight - halfUp, {0, 1}, packed}}});
}

void CameraPass::AddBillboard(Vector3 centre, Vector3 halfRight, Vector3 halfUp, Color color) {
    const float lowest = centre.y - std::abs(halfRight.y) - std::abs(halfUp.y);
    const bool cutsGround = centre.y >= 0 && lowest < kGroundHeight && eye.y > centre.y + kGroundHeight;
    // Place and size shrink together about the eye, so the picture stays the same while the lowest
    // corner rises to the ground height. With the eye at 10 and the lowest corner at -1, the
    // factor is 9.94 / 11 = 0.904, and that corner lands at 0.06.
    const float nearer = cutsGround ? (eye.y - kGroundHeight) / (eye.y - lowest) : 1;
    AddQuad(LerpUnclamped(eye, centre, nearer), halfRight * nearer, halfUp * nearer, color);
}

void CameraPass::AddRibbon(std::span<const RibbonPoint> points) {
    std::array<DrawVertex, 2> previous{};
    for (std::size_t index = 0; index < points.size(); ++index) {
        const RibbonPoint& point = points[index];
        // The direction runs between the neighbours on both sides, which smooths the bends; at
        // either end the point itself stands in for the missing one.
        const Vector3 along =
            points[index == 0 ? 0 : index - 1].position - points[std::min(index + 1, points.size() - 1)].position;
        const Vector3 half = Normalized(glm::cross(eye - point.position, along)) * (point.width / 2);
        // Spread by index, not by length: the third of five points gets 0.5.
        const float v = InverseLerp(0, static_cast<float>(points.size() - 1), static_cast<float>(index));
        const std::array<DrawVertex, 2> edge{
            {{point.position - half, {0, v}, Pack(point.color)}, {point.position + half, {1, v}, Pack(point.color)}}};
        // This point's edge goes in reversed, so that the corners run around the quad instead of
        // crossing. The first point only supplies an edge, so a single point draws nothing.
        if (index > 0) AddCorners({previous[0], previous[1], edge[1], edge[0]});
        previous = edge;
    }
}

void CameraPass::AddCorners(const std::array<DrawVertex, 4>& corners) {
    QuadRun& run = runs.back();
    const Vector4& uv = run.brush.uvTransform;
    // The transform's first two numbers scale the coordinates and the last two shift them.
    for (DrawVertex& corner : quads.emplace_back(corners)) corner.uv = corner.uv * Vector2(uv) + Vector2(uv.z, uv.w);
    ++run.count;
}

void CameraPass::Sort() {
    // Turn comes first because silhouettes depend on it. Within a turn, draws of the same mesh and
    // index range end up side by side.
    std::ranges::sort(solidMeshes, {}, [](const MeshDraw& draw) {
        return std::tuple(draw.surface.turn, draw.mesh, draw.firstIndex, draw.sequence);
    });
    // Furthest first, so that nearer surfaces blend over those behind.
    std::ranges::sort(blendedMeshes, {}, [](const MeshDraw& draw) { return std::pair(-draw.depth, draw.sequence); });
    std::ranges::sort(runs, {}, [](const QuadRun& run) {
        // Runs that hide each other from the same place, the layers of one effect, keep the order they came in.
        const DrawStyle& style = run.brush.style;
        const bool regrouped = style.blend != EBlend::Alpha;
        const auto texture = regrouped && run.brush.texture ? std::string_view(run.brush.texture->Name()) : "";
        // Alpha runs give the same texture and brightness here, so at equal order they fall back
        // on their first quad, which is the order of arrival. Other blends are grouped by texture
        // name and brightness.
        return std::tuple(run.order, style.blend, texture, regrouped ? style.brightness : 0, run.first);
    });
    // A world list joins new quads only to its latest batch, so they must go in already sorted.
    for (const QuadRun& run : runs) {
        DrawList& list = run.onGround ? ground : air;
        list.style = run.brush.style;
        for (const auto& quad : std::span(quads).subspan(run.first, run.count)) list.AddQuad(run.brush.texture, quad);
    }
}

}  // namespace Engine
