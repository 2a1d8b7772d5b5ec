/// What one camera sees in one frame. Renderers submit to it, and it puts their work in the order of drawing.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Skinning.h"

namespace Engine {

class Camera;

/// The order among solid meshes. A silhouette is drawn only behind what is there already, so its own model comes after
/// it.
enum class ETurn { Scene, Silhouette, AfterSilhouette };

/// All that a draw of a mesh needs to know of its materials. Meshes with equal surfaces are drawn together.
struct Surface {
    /// A model part's own material, under the one that its renderer lays over it.
    static Surface Of(const Material& part, const Material& over);

    const Texture* texture = nullptr;
    EBlend blend = EBlend::Opaque;
    bool tiled = false;
    bool lit = true;
    bool doubleSided = false;
    bool mirrored = false;
    ETurn turn = ETurn::Scene;
    float cutoff = 0;
    float brightness = 1;
    float opacity = 1;
    Vector3 emission{0};
    Color rim = kClear;
    Vector4 uvTransform{1, 1, 0, 0};

    bool operator==(const Surface&) const = default;
};

struct MeshInstance {
    /// The first three rows of its matrix.
    std::array<Vector4, 3> rows;
    Color tint;
};

struct MeshDraw {
    Mesh* mesh;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    Surface surface;
    MeshInstance instance;
    float depth;
    /// Breaks ties, so that the order holds from frame to frame.
    std::size_t sequence;
    /// Where its posed vertices start, if it has any.
    std::optional<std::size_t> firstSkinned;
};

struct RibbonPoint {
    Vector3 position;
    float width;
    Color color;
};

/// How a run of flat quads looks.
struct Brush {
    static Brush Of(const Material& material);

    const Texture* texture = nullptr;
    DrawStyle style{.depthTest = true};
    Vector4 uvTransform{1, 1, 0, 0};
};

class CameraPass {
public:
    /// Just clear of the ground and of the paths laid on it.
    static constexpr float kGroundHeight = 0.06f;

    /// Gathers what the stage's renderers submit, in place of the last camera's.
    void Gather(const Camera& camera);

    // For renderers

    bool Sees(const Bounds& bounds) const { return frustum.Touches(bounds); }
    /// `joints` poses a mesh that has weights.
    void AddMesh(Mesh& mesh, Surface surface, const Matrix4& matrix, Color tint, std::span<const Matrix4> joints = {});
    /// Starts a run of quads, ordered among the others by this point's distance.
    void BeginQuads(const Brush& brush, Vector3 place);
    /// Starts a run of quads that lie on the ground, over those of a lower order.
    void BeginGroundQuads(const Brush& brush, int order);
    /// The top of the texture is toward `halfUp`.
    void AddQuad(Vector3 centre, Vector3 halfRight, Vector3 halfUp, Color color);
    /// The same for one that faces the camera. Where it would cut into the ground it is brought nearer, unchanged to
    /// the eye.
    void AddBillboard(Vector3 centre, Vector3 halfRight, Vector3 halfUp, Color color);
    /// A band through the points, turned to the camera; the top of the texture is at the first.
    void AddRibbon(std::span<const RibbonPoint> points);

    Matrix4 viewProjection{1};
    Vector3 eye{0};
    Vector3 right = kRight;
    Vector3 up = kUp;
    Vector3 forward = kForward;

    // The results, in the order of drawing

    std::vector<MeshDraw> solidMeshes;
    DrawList ground{DrawList::ESpace::World};
    std::vector<MeshDraw> blendedMeshes;
    DrawList air{DrawList::ESpace::World};
    /// Text and canvases, which paint into it directly.
    DrawList overlay{DrawList::ESpace::World};
    std::vector<SkinnedVertex> skinnedVertices;

private:
    struct QuadRun {
        Brush brush;
        bool onGround;
        /// Lower is drawn first.
        float order;
        std::size_t first;
        std::size_t count = 0;
    };

    void AddVisibleCells(MeshDraw draw, const Matrix4& matrix, std::vector<MeshDraw>& draws) const;
    void AddCorners(const std::array<DrawVertex, 4>& corners);
    void Sort();

    Frustum frustum{Matrix4(1)};
    std::vector<QuadRun> runs;
    std::vector<std::array<DrawVertex, 4>> quads;
};

}  // namespace Engine
