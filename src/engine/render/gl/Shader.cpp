/*
 * Builds OpenGL ES programs from shader assets and keeps one for each variant that has been used.
 * `Use` picks the variant, links it on first use through `Link` and `Attach`, and makes it
 * current. `Find` then looks in that variant's own cache of uniforms, so `Use` must come before a
 * uniform is set.
 */
#include "engine/render/gl/Shader.h"

#include <array>

#include "engine/assets/Assets.h"

namespace Engine {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& address, const std::string& preamble) {
    const AssetFile* file = Assets::Find("shaders", address);
    if (!file) throw AssetError("The shader \"" + address + "\" is missing");
    const std::string source = preamble + "#line 1\n" + file->ReadBytes();
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.
}

}  // namespace

Shader::~Shader() {
    for (const auto& [variant, program] : programs) glDeleteProgram(program.handle);
}

void Shader::Use(unsigned variant) {
    current = &programs[variant];
    // A handle of 0 marks a variant that is not linked yet. It stays 0 when `Link` throws, so a
    // later call tries again.
    if (current->handle == 0) current->handle = Link(variant);
    glUseProgram(current->handle);
}

GLuint Shader::Link(unsigned variant) const {
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (std::size_t bit = 0; bit < switches.size(); ++bit) {
        // Variant 2, binary 10, defines `switches[1]` alone.
        if (variant >> bit & 1) preamble += "#define " + switches[bit] + "\n";
    }
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, name + "Vertex", preamble);
    Attach(program, GL_FRAGMENT_SHADER, name + "Fragment", preamble);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    // `Attach` does not look at compile errors: a stage that failed makes the link fail, and its
    // log is gathered here.
    std::string problem = "The shader \"" + name + "\" does not compile: ";
    std::array<GLuint, 2> stages{};
    std::array<char, 1024> log{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) {
        glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
        problem += log.data();
    }
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw AssetError(problem + log.data());
}

GLint Shader::Find(std::string_view uniform) {
    const auto [entry, isNew] = current->uniforms.try_emplace(uniform);
    // An unknown name gives -1, which is cached too, and which the `glUniform` calls ignore.
    if (isNew) entry->second = glGetUniformLocation(current->handle, std::string(uniform).c_str());
    return entry->second;
}

}  // namespace Engine
