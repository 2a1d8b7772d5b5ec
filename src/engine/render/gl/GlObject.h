/// Owners of OpenGL's objects. They must go before their context does.
#pragma once

#include <GLES3/gl3.h>

#include <span>

namespace Engine {

template <void (*Make)(GLsizei, GLuint*), void (*Drop)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Make(1, &name); }
    GlObject(const GlObject&) = delete;
    ~GlObject() { Drop(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and replaces its contents.
template <class List>
void Fill(GLenum target, GLuint buffer, const List& contents, GLenum usage) {
    const auto bytes = std::as_bytes(std::span(contents));
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// OpenGL takes offsets into a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds a shader input from the bound buffer of `Vertex`es: floats, or bytes that stand for 0..1.
template <class Vertex>
void Attribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

}  // namespace Engine
