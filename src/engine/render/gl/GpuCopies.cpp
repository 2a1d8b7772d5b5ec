#include "engine/render/gl/GpuCopies.h"

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Keeps the stages of earlier battles off the device. A mesh is quick to copy again, unlike a picture.
constexpr double kIdleMeshSeconds = 2;
constexpr std::size_t kVerticesOfAStage = 50'000;

/// Filtering straight alpha would bleed the colour of invisible pixels into every edge.
std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> bytes) {
    for (std::uint8_t* pixel = bytes.data(); pixel != bytes.data() + bytes.size(); pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return bytes;
}

void Upload(const Texture& texture) {
    const Pixels& pixels = texture.GetPixels();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (pixels.bytes.empty()) {
        constexpr std::uint32_t kNothing = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kNothing);
    } else if (texture.Format() == ETextureFormat::Coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pixels.width, pixels.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     pixels.bytes.data());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.IsOpaque() ? pixels.bytes.data() : Premultiplied(pixels.bytes).data());
    }
    if (texture.WantsMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GpuCopies::GpuCopies() {
    for (const bool mipmaps : {false, true}) {
        for (const bool tiled : {false, true}) {
            const GLuint sampler = samplers[mipmaps][tiled];
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
}

void GpuCopies::Bind(const Texture& texture, bool tiled) {
    TextureCopy& copy = textures[&texture];
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glBindSampler(0, samplers[texture.WantsMipmaps()][tiled]);
    if (copy.revision == texture.Revision()) return;
    Upload(texture);
    texture.ShedPixels();
    copy.original = texture.weak_from_this();
    copy.revision = texture.Revision();
}

void GpuCopies::Bind(const Mesh& mesh) {
    MeshCopy& copy = meshes[&mesh];
    copy.lastUsed = Time::RealNow();
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    if (copy.revision == mesh.Revision()) return;
    Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.Vertices(), GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Triangles(), GL_STATIC_DRAW);
    copy.original = mesh.weak_from_this();
    copy.revision = mesh.Revision();
}

void GpuCopies::DropUnwanted() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(textures, isOrphan);
    std::erase_if(meshes, [&](const auto& entry) {
        if (isOrphan(entry)) return true;
        const bool isLarge = entry.first->Vertices().size() > kVerticesOfAStage;
        return isLarge && Time::RealNow() - entry.second.lastUsed > kIdleMeshSeconds;
    });
}

}  // namespace Engine
