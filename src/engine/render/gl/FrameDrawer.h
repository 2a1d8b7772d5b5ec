/// Turns a frame into OpenGL calls. Every colour is drawn multiplied by its alpha, with one blend function.
#pragma once

#include <span>

#include "engine/render/CameraPass.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GpuCopies.h"
#include "engine/render/gl/Shader.h"

namespace Engine {

class FrameDrawer {
public:
    FrameStatistics Draw(std::span<Painter* const> painters);
    /// Whether a picture is still being copied to the device.
    bool IsCopying() const { return copies.IsCopying(); }

private:
    void DrawCamera(const Camera& camera, std::span<Painter* const> painters);
    void DrawMeshes(std::span<const MeshDraw> draws);
    void UseSurface(const Surface& surface);
    void UseLight();
    void UseVertices(const MeshDraw& draw, std::size_t firstInstance);
    void DrawFlat(const DrawList& list, const Matrix4& viewProjection);
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount);

    GpuCopies copies;
    CameraPass pass;
    DrawList screen;
    FrameStatistics statistics;

    Shader meshShader{"Mesh", {"TEXTURED", "BLENDED", "CUT_OUT"}};
    GlVertexArray meshLayout;
    GlBuffer instanceBuffer;
    GlBuffer skinnedBuffer;
    std::vector<MeshInstance> instances;

    Shader flatShader{"Flat", {"TEXTURED", "GREY"}};
    GlVertexArray flatLayout;
    GlBuffer flatVertexBuffer;
    GlBuffer flatIndexBuffer;
    std::vector<std::uint32_t> flatIndices;
};

}  // namespace Engine
