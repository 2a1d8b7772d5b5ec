/*
 * Draws a whole frame: the view of each camera, then the flat screen list over them. For each
 * camera the pass is gathered again and its lists are drawn in a fixed order, meshes through one
 * shader and flat batches through another. Neighbouring meshes that match are merged into one
 * instanced call. Textures and meshes reach the device through the copies as they are bound, so
 * drawing is also what moves uploads forward. Every draw call passes through DrawTriangles, which
 * keeps the statistics.
 */
#include "engine/render/gl/FrameDrawer.h"

#include <algorithm>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Shared.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"

namespace Engine {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// How much of what lies behind a surface it hides.
float CoverOf(EBlend blend) {
    // Under the blend function set in Draw, a source alpha of 0 adds the colour to what lies
    // behind and an alpha of 1 replaces it. That is how one function serves every blend mode.
    return blend == EBlend::Additive ? 0 : (blend == EBlend::Glow ? 0.5f : 1);
}

/// `area` is in pixels.
void Clear(glm::ivec4 area, GLbitfield buffers, Color color) {
    // glClear ignores the viewport and heeds only the scissor, so a camera that covers part of the
    // screen needs the test on.
    Switch(GL_SCISSOR_TEST, area != glm::ivec4(0, 0, Screen::Size()));
    glScissor(area.x, area.y, area.z, area.w);
    // glClear also obeys the depth mask, and earlier draws may have left it off. Without this line
    // the depth would stay as it was.
    glDepthMask(true);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
    glDisable(GL_SCISSOR_TEST);
}

// Skinned draws are never merged, because each reads its own range of the skinned buffer while
// instances share their vertices.
bool DrawnTogether(const MeshDraw& a, const MeshDraw& b) {
    return a.mesh == b.mesh && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount && !a.firstSkinned &&
           !b.firstSkinned && a.surface == b.surface;
}

}  // namespace

FrameStatistics FrameDrawer::Draw(std::span<Painter* const> painters) {
    statistics = {};
    // This comes before anything is bound, since it starts a new frame for the copies and renews
    // the allowance for uploads.
    copies.DropUnwanted();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // What is blended wins against a solid surface in the very same place.
    glPolygonOffset(-1, -2);
    const glm::ivec4 whole(0, 0, Screen::Size());
    Clear(whole, GL_COLOR_BUFFER_BIT, kBlack);

    const Stage& stage = Shared<Stage>();
    // Two rounds put overlay cameras after the others, whatever their order on the stage.
    for (const bool overlays : {false, true}) {
        for (const Camera* camera : stage.cameras) {
            if (camera->projection != EProjection::Screen && camera->overlay == overlays) DrawCamera(*camera, painters);
        }
    }

    screen.Clear();
    for (Painter* painter : painters) painter->PaintScreen(screen);
    // The cameras have narrowed the viewport to their own areas.
    glViewport(0, 0, whole.z, whole.w);
    DrawFlat(screen, glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -1e4f, 1e4f));
    // Read last, because binding textures and meshes during the draws above is what adds to it.
    statistics.copiedBytes = copies.CopiedBytes();
    return statistics;
}

void FrameDrawer::DrawCamera(const Camera& camera, std::span<Painter* const> painters) {
    pass.Gather(camera);
    for (Painter* painter : painters) painter->PaintWorld(camera, pass.overlay);

    const glm::ivec4 area = camera.PixelViewport();
    glViewport(area.x, area.y, area.z, area.w);
    if (!camera.overlay) {
        // An ordinary camera starts from its background. An overlay keeps the colours beneath it
        // and clears only the depth, so that its solid meshes are not hidden by those of earlier
        // cameras; without solid meshes it keeps the old depth.
        Clear(area, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, camera.backgroundColor);
    } else if (!pass.solidMeshes.empty()) {
        Clear(area, GL_DEPTH_BUFFER_BIT, kBlack);
    }

    // Uploaded once for the whole pass; each skinned draw finds its part through firstSkinned.
    if (!pass.skinnedVertices.empty()) Fill(GL_ARRAY_BUFFER, skinnedBuffer, pass.skinnedVertices, GL_STREAM_DRAW);
    // Solid surfaces go first, so that what follows can be tested against the depth they leave.
    // Blended surfaces and flat lists write no depth, so among themselves the order of drawing
    // decides what ends up on top.
    DrawMeshes(pass.solidMeshes);
    DrawFlat(pass.ground, pass.viewProjection);
    DrawMeshes(pass.blendedMeshes);
    DrawFlat(pass.air, pass.viewProjection);
    DrawFlat(pass.overlay, pass.viewProjection);
}

void FrameDrawer::DrawMeshes(std::span<const MeshDraw> draws) {
    if (draws.empty()) return;
    instances.clear();
    for (const MeshDraw& draw : draws) instances.push_back(draw.instance);
    glBindVertexArray(meshLayout);
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);

    // Each round takes the longest run of draws that can share a call. With draws A A B A the runs
    // are 0 to 1, 2 and 3: only neighbours merge, so the given order is kept. The instances were
    // uploaded in that same order, so first also indexes them.
    for (std::size_t first = 0, end = 0; first < draws.size(); first = end) {
        const MeshDraw& draw = draws[first];
        for (end = first + 1; end < draws.size() && DrawnTogether(draw, draws[end]);) ++end;
        // Two runs can differ only in mesh or skinning, in which case the surface's state is
        // already set.
        if (first == 0 || draw.surface != draws[first - 1].surface) UseSurface(draw.surface);
        UseVertices(draw, first);
        DrawTriangles(draw.firstIndex, draw.indexCount, end - first);
    }
    // A silhouette leaves the test at GL_GREATER, and DrawFlat relies on this one without setting
    // it.
    glDepthFunc(GL_LEQUAL);
}

void FrameDrawer::UseSurface(const Surface& surface) {
    const bool blended = surface.blend != EBlend::Opaque;
    // Each bit selects one of the shader's keywords in the order of its declaration: a textured,
    // blended surface without a cutoff gives 1 + 2 = 3.
    meshShader.Use((surface.texture ? 1 : 0) | (blended ? 2 : 0) | (surface.cutoff > 0 ? 4 : 0));
    // This sets fogRamp, so it has to come before the line that may set it to zero.
    UseLight();
    // Added light would turn the fog's colour into a glow.
    if (CoverOf(surface.blend) < 1) meshShader.Set("fogRamp", Vector2(0));
    meshShader.Set("emission", surface.emission);
    meshShader.Set("rim", Vector4(Rgb(surface.rim), surface.rim.a));
    meshShader.Set("unlit", surface.lit ? 0.0f : 1.0f);
    meshShader.Set("brightness", surface.brightness);
    meshShader.Set("opacity", surface.opacity);
    meshShader.Set("cover", CoverOf(surface.blend));
    meshShader.Set("cutoff", surface.cutoff);
    meshShader.Set("uvTransform", surface.uvTransform);
    // A model whose picture is not ready yet is drawn in its own colour, rather than black; one cut out by its picture
    // shows nothing until then, rather than the whole of its card.
    if (surface.texture) {
        copies.Bind(*surface.texture, surface.tiled,
                    surface.cutoff > 0 ? GpuCopies::EStandIn::Clear : GpuCopies::EStandIn::White);
    }

    Switch(GL_BLEND, blended);
    Switch(GL_POLYGON_OFFSET_FILL, blended);
    Switch(GL_CULL_FACE, !surface.doubleSided);
    glEnable(GL_DEPTH_TEST);
    const bool isSilhouette = surface.turn == ETurn::Silhouette;
    // A silhouette passes only where something nearer has already been drawn. It writes no depth,
    // which would otherwise replace the nearer value with its own.
    glDepthFunc(isSilhouette ? GL_GREATER : GL_LEQUAL);
    glDepthMask(!blended && !isSilhouette);
    glFrontFace(surface.mirrored ? GL_CCW : GL_CW);
}

void FrameDrawer::UseLight() {
    const LightSettings& light = Shared<Stage>().Light();
    const float fogDepth = light.fogEnd - light.fogStart;
    meshShader.Set("viewProjection", pass.viewProjection);
    meshShader.Set("eye", pass.eye);
    meshShader.Set("forward", pass.forward);
    meshShader.Set("towardKey", Euler(light.keyAngles.x, light.keyAngles.y, 0) * -kForward);
    meshShader.Set("keyLight", Rgb(light.keyColor) * light.keyIntensity);
    meshShader.Set("skyLight", Rgb(light.skyColor));
    meshShader.Set("groundLight", Rgb(light.groundColor));
    meshShader.Set("fogColor", Rgb(light.fogColor));
    // A slope and an offset: fog from 10 to 30 gives (0.05, -0.5), which makes 0 at 10 and 1 at
    // 30. An empty or reversed range gives zeros instead of a division by zero.
    meshShader.Set("fogRamp", fogDepth > 0 ? Vector2(1, -light.fogStart) / fogDepth : Vector2(0));
}

void FrameDrawer::UseVertices(const MeshDraw& draw, std::size_t firstInstance) {
    // This leaves the mesh's vertex buffer bound, which the attributes below read from. An
    // attribute keeps the buffer that is bound when it is set.
    copies.Bind(*draw.mesh);
    Attribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    Attribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    Attribute<MeshVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    Attribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, glow));
    Attribute<MeshVertex>(4, 2, GL_FLOAT, offsetof(MeshVertex, uv));

    // Skinning replaces only position and normal; colour, glow and uv still come from the mesh.
    if (draw.firstSkinned) {
        const std::size_t start = *draw.firstSkinned * sizeof(SkinnedVertex);
        glBindBuffer(GL_ARRAY_BUFFER, skinnedBuffer);
        Attribute<SkinnedVertex>(0, 3, GL_FLOAT, start + offsetof(SkinnedVertex, position));
        Attribute<SkinnedVertex>(1, 3, GL_FLOAT, start + offsetof(SkinnedVertex, normal));
    }

    // An instance is four vectors: three rows and the tint.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint vector = 0; vector < 4; ++vector) {
        // OpenGL ES 3.0 has no draw call that takes a first instance, so the offset into the
        // buffer does that work and is set anew for each run.
        Attribute<MeshInstance>(5 + vector, 4, GL_FLOAT,
                                firstInstance * sizeof(MeshInstance) + vector * sizeof(Vector4));
        // A divisor of 1 advances the input once per instance rather than once per vertex.
        glVertexAttribDivisor(5 + vector, 1);
    }
}

void FrameDrawer::DrawFlat(const DrawList& list, const Matrix4& viewProjection) {
    if (list.Batches().empty()) return;
    // All batches share one index buffer, filled once. The loop below walks it in the same order,
    // so firstIndex is the sum of the sizes already drawn.
    flatIndices.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        flatIndices.insert(flatIndices.end(), batch.indices.begin(), batch.indices.end());
    }
    glBindVertexArray(flatLayout);
    Fill(GL_ARRAY_BUFFER, flatVertexBuffer, list.Vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, flatIndexBuffer, flatIndices, GL_STREAM_DRAW);
    Attribute<DrawVertex>(0, 3, GL_FLOAT, offsetof(DrawVertex, position));
    Attribute<DrawVertex>(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    Attribute<DrawVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(false);

    std::size_t firstIndex = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        flatShader.Use((batch.texture ? 1 : 0) | (batch.style.grey ? 2 : 0));
        flatShader.Set("viewProjection", viewProjection);
        flatShader.Set("brightness", batch.style.brightness);
        flatShader.Set("cover", CoverOf(batch.style.blend));
        // A picture that is not ready yet shows nothing, even where the picture itself would hide what lies behind.
        const bool shown = !batch.texture || copies.Bind(*batch.texture, batch.style.tiled, GpuCopies::EStandIn::Clear);
        Switch(GL_BLEND, !batch.style.solid || !shown);
        Switch(GL_DEPTH_TEST, batch.style.depthTest);
        DrawTriangles(firstIndex, batch.indices.size(), 1);
        firstIndex += batch.indices.size();
    }
}

void FrameDrawer::DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instanceCount));
    ++statistics.drawCalls;
    // 36 indices drawn for 10 instances count as 120 triangles.
    statistics.triangles += static_cast<int>(indexCount / 3 * instanceCount);
}

}  // namespace Engine
