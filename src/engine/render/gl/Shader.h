/// A program from assets/shaders, compiled once for each set of switches that is asked for.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Shader {
public:
    /// Reads "<name>Vertex" and "<name>Fragment". Bit n of a variant defines `switches[n]`.
    Shader(std::string name, std::vector<std::string> switches)
        : name(std::move(name)), switches(std::move(switches)) {}
    Shader(const Shader&) = delete;
    ~Shader();

    /// Throws when it does not compile.
    void Use(unsigned variant);

    /// For the variant in use. `uniform` must be a literal.
    void Set(std::string_view uniform, float value) { glUniform1f(Find(uniform), value); }
    void Set(std::string_view uniform, Vector2 value) { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vector3 value) { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vector4 value) { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Matrix4& value) {
        glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x);
    }

private:
    struct Program {
        GLuint handle = 0;
        std::map<std::string_view, GLint> uniforms;
    };

    GLuint Link(unsigned variant) const;
    GLint Find(std::string_view uniform);

    std::string name;
    std::vector<std::string> switches;
    std::map<unsigned, Program> programs;
    Program* current = nullptr;
};

}  // namespace Engine
