#include "engine/render/gl/GpuCopies.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Keeps the stages of earlier battles off the device. A mesh is quick to copy again, unlike a picture.
constexpr double kIdleMeshSeconds = 2;
constexpr std::size_t kVerticesOfAStage = 50'000;
/// What a frame copies of pictures: a picture of 2048 x 2048 takes four frames.
constexpr std::size_t kBytesPerFrame = std::size_t{4} << 20;

/// Filtering straight alpha would bleed the colour of invisible pixels into every edge.
void Premultiply(std::span<std::uint8_t> bytes) {
    for (std::uint8_t* pixel = bytes.data(); pixel != bytes.data() + bytes.size(); pixel += 4) {
        // Full alpha would leave the colours as they are.
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is
        // 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

/// Glyphs change a few at a time, and are copied whole.
void UploadCoverage(const Pixels& pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pixels.width, pixels.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    // The one stored channel is read back as all four, so coverage behaves like white already
    // multiplied by its alpha.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void UploadRows(const Pixels& pixels, bool opaque, int level, int firstRow, int rows) {
    const std::size_t rowBytes = std::size_t{4} * pixels.width;
    const std::span<const std::uint8_t> source(pixels.bytes.data() + firstRow * rowBytes, rows * rowBytes);
    if (opaque) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, pixels.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        source.data());
        return;
    }
    // The source belongs to the texture and is only read, so the multiplication is done on a copy
    // of these rows.
    std::vector<std::uint8_t> premultiplied(source.begin(), source.end());
    Premultiply(premultiplied);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, pixels.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.data());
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
    // Bind turns an EStandIn into an index here, so the two orders must agree.
    constexpr std::array<std::uint32_t, 2> kStandIns = {0, 0xFFFFFFFF};
    for (std::size_t standIn = 0; standIn < kStandIns.size(); ++standIn) {
        glBindTexture(GL_TEXTURE_2D, standIns[standIn]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kStandIns[standIn]);
    }
}

bool GpuCopies::Bind(const Texture& texture, bool tiled, EStandIn standIn) {
    TextureCopy& copy = textures[&texture];
    const int revision = texture.Revision();
    if (copy.revision != revision || copy.filling) {
        // Coverage rows are one byte per pixel and need not fill a multiple of four bytes, which
        // OpenGL expects by default.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const Pixels& pixels = texture.GetPixels();
        // Without pixels there is nothing to upload. The revision counts as handled, and an
        // earlier whole copy stays in use.
        if (pixels.bytes.empty()) {
            copy.filling.reset();
            copy.revision = revision;
        } else if (texture.Format() == ETextureFormat::Coverage) {
            glBindTexture(GL_TEXTURE_2D, *copy.texture);
            UploadCoverage(pixels);
            copied += pixels.bytes.size();
            copy.filling.reset();
            copy.revision = revision;
            copy.whole = true;
        } else if (FillRows(texture, copy)) {
            copy.revision = revision;
            copy.whole = true;
            // Only now, since FillRows goes back to the pixels on every frame until the last row
            // is across.
            texture.ShedPixels();
        }
        // The map's key is a bare address, so this weak reference is what tells DropUnwanted that
        // the texture is gone.
        copy.original = texture.weak_from_this();
    }
    // A copy stays whole while a newer revision is being filled, so the old picture is shown until
    // the new one is complete.
    if (!copy.whole) {
        // One pixel has no smaller copies to sample.
        glBindTexture(GL_TEXTURE_2D, standIns[static_cast<std::size_t>(standIn)]);
        glBindSampler(0, samplers[false][false]);
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, *copy.texture);
    glBindSampler(0, samplers[texture.WantsMipmaps()][tiled]);
    return true;
}

bool GpuCopies::FillRows(const Texture& texture, TextureCopy& copy) {
    const Pixels& pixels = texture.GetPixels();
    const std::vector<Pixels>& mipmaps = texture.Mipmaps();
    // A revision that changes halfway starts again in a new texture, so one copy never mixes rows
    // of two pictures.
    if (!copy.filling || copy.fillingRevision != texture.Revision()) {
        copy.filling = std::make_unique<GlTexture>();
        copy.fillingRevision = texture.Revision();
        copy.levelFilled = 0;
        copy.rowsFilled = 0;
        glBindTexture(GL_TEXTURE_2D, *copy.filling);
        glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(1 + mipmaps.size()), GL_RGBA8, pixels.width, pixels.height);
    }
    glBindTexture(GL_TEXTURE_2D, *copy.filling);
    copy.fillingFrame = frame;
    // At least a row a frame, however wide.
    bool moved = false;
    while (copy.levelFilled <= static_cast<int>(mipmaps.size()) && (frameRoom > 0 || !moved)) {
        const Pixels& level = copy.levelFilled == 0 ? pixels : mipmaps[copy.levelFilled - 1];
        // Rows 2048 pixels wide take 8192 bytes, so a full allowance of 4 MiB moves 512 of them.
        const std::size_t rowBytes = std::size_t{4} * level.width;
        const int rows =
            std::min(level.height - copy.rowsFilled, static_cast<int>(std::max<std::size_t>(1, frameRoom / rowBytes)));
        UploadRows(level, texture.IsOpaque(), copy.levelFilled, copy.rowsFilled, rows);
        // The row that is always granted may be larger than the room left, and an unsigned
        // subtraction would wrap around to a huge allowance.
        frameRoom -= std::min(frameRoom, rows * rowBytes);
        copied += rows * rowBytes;
        moved = true;
        copy.rowsFilled += rows;
        if (copy.rowsFilled == level.height) {
            ++copy.levelFilled;
            copy.rowsFilled = 0;
        }
    }
    // Level 0 is the picture itself, so the last level has the index mipmaps.size().
    if (copy.levelFilled <= static_cast<int>(mipmaps.size())) return false;
    // The whole copy takes the place of the old one.
    copy.texture = std::move(copy.filling);
    return true;
}

bool GpuCopies::IsCopying() const {
    // A filling that has not advanced in this frame belongs to a picture that was not bound, and
    // does not count.
    return std::ranges::any_of(
        textures, [&](const auto& entry) { return entry.second.filling && entry.second.fillingFrame == frame; });
}

void GpuCopies::Bind(const Mesh& mesh) {
    MeshCopy& copy = meshes[&mesh];
    copy.lastUsed = Time::RealNow();
    // Bound even when nothing has changed, because the caller sets its attributes from these
    // buffers. The index buffer is recorded in the current vertex array, so the caller's must be
    // bound before this.
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    if (copy.revision == mesh.Revision()) return;
    Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.Vertices(), GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Triangles(), GL_STATIC_DRAW);
    copy.original = mesh.weak_from_this();
    copy.revision = mesh.Revision();
}

void GpuCopies::DropUnwanted() {
    frameRoom = kBytesPerFrame;
    copied = 0;
    for (auto& [texture, copy] : textures) {
        // Compared before the frame number goes up: a filling left untouched through the frame
        // just ended is abandoned, and starts from its first row if the picture is bound again.
        if (copy.filling && copy.fillingFrame < frame) copy.filling.reset();
    }
    ++frame;
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(textures, isOrphan);
    std::erase_if(meshes, [&](const auto& entry) {
        // This test has to come first, as the key of an orphan points to a mesh that no longer
        // exists and the next line reads through it.
        if (isOrphan(entry)) return true;
        const bool isLarge = entry.first->Vertices().size() > kVerticesOfAStage;
        // A mesh of 60,000 vertices goes after more than 2 seconds without use, while one of
        // 40,000 stays as long as its original lives.
        return isLarge && Time::RealNow() - entry.second.lastUsed > kIdleMeshSeconds;
    });
}

}  // namespace Engine
