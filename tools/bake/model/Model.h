// A model between its recipe and its file. The space is the game's: Y up, +Z forward, +X to the right.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "bake/core/Colour.h"

namespace Bake {

/// A flat triangle that follows one bone. Its front is where (b - a) x (c - a) points.
struct Face {
    std::array<glm::vec3, 3> corners{};
    std::array<Colour, 3> colours{};
    int bone = 0;
    /// Shown at its full colour whatever the light.
    bool glows = false;

    /// As long as twice the area.
    glm::vec3 Cross() const { return glm::cross(corners[1] - corners[0], corners[2] - corners[0]); }
    glm::vec3 Centre() const { return (corners[0] + corners[1] + corners[2]) / 3.0f; }
    /// Whether anything shows through it.
    bool IsClear() const { return glm::min(colours[0].a, glm::min(colours[1].a, colours[2].a)) < 0.999f; }
    /// Stays right side out under a reflection.
    Face Transformed(const glm::mat4& matrix) const;
};
using Faces = std::vector<Face>;

/// At rest a bone is a point, without a turn of its own.
struct Bone {
    std::string name;
    /// Always an earlier bone, or -1 for the root.
    int parent = -1;
    /// In the model's space.
    glm::vec3 position{0};
};

/// How far a bone is from its rest.
struct BonePose {
    glm::vec3 move{0};
    glm::vec3 turn{0};
    glm::vec3 scale{1};
};
/// One entry for each bone.
using Pose = std::vector<BonePose>;

struct Clip {
    std::string name;
    float seconds = 1;
    /// Evenly spaced, the first at 0 and the last at `seconds`.
    std::vector<Pose> frames;
};

struct Model {
    Faces faces;
    std::vector<Bone> bones;
    std::vector<Clip> clips;

    /// Where a bone rests in its parent's space.
    glm::vec3 RestOffset(size_t bone) const;
    Faces Posed(const Pose& pose) const;
};

/// Degrees about Z, then X, then Y. Positive X tips the top forward, Y turns the front right, Z lifts the right side.
glm::quat Rotation(glm::vec3 degrees);
glm::mat4 Placement(glm::vec3 position, glm::vec3 degrees, glm::vec3 scale);
/// Swaps left and right.
glm::mat4 Reflection();

/// Three numbers, or one for all three.
glm::vec3 ReadVector(const Value& value);
glm::vec3 ReadVector(const Value& object, std::string_view key, glm::vec3 absent);

}  // namespace Bake
