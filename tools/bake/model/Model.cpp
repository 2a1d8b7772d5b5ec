/*
 * Moves faces and bones about, and reads the vectors that say where to. Posed builds a matrix for
 * each bone from its RestOffset and its pose, chains it to that of the parent, and carries the
 * faces along through Transformed. Placement scales first, then turns, then moves.
 */
#include "bake/model/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Bake {

Face Face::Transformed(const glm::mat4& matrix) const {
    Face face = *this;
    for (glm::vec3& corner : face.corners) corner = glm::vec3(matrix * glm::vec4(corner, 1));
    // A negative determinant means a reflection, which would turn the front to the back. Swapping
    // two corners, with their colours, turns it round again.
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        std::swap(face.corners[1], face.corners[2]);
        std::swap(face.colours[1], face.colours[2]);
    }
    return face;
}

glm::vec3 Model::RestOffset(size_t bone) const {
    const int parent = bones[bone].parent;
    return bones[bone].position - (parent < 0 ? glm::vec3(0) : bones[parent].position);
}

Faces Model::Posed(const Pose& pose) const {
    std::vector<glm::mat4> places;
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        const glm::mat4 local = Placement(RestOffset(bone) + pose[bone].move, pose[bone].turn, pose[bone].scale);
        places.push_back(bones[bone].parent < 0 ? local : places[bones[bone].parent] * local);
    }
    Faces posed;
    for (const Face& face : faces) {
        // Corners are in the model's space, so the bone's rest position comes off first. With a
        // root resting at height 2 and moved up by 1, a corner at 2.5 goes to 0.5 and then to 3.5.
        posed.push_back(face.Transformed(glm::translate(places[face.bone], -bones[face.bone].position)));
    }
    return posed;
}

glm::quat Rotation(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

glm::mat4 Placement(glm::vec3 position, glm::vec3 degrees, glm::vec3 scale) {
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(Rotation(degrees)), scale);
}

glm::mat4 Reflection() {
    return glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));
}

glm::vec3 ReadVector(const Value& value) {
    if (value.IsNumber()) return glm::vec3(value.Number());
    const auto numbers = value.Numbers(3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

glm::vec3 ReadVector(const Value& object, std::string_view key, glm::vec3 absent) {
    const auto member = object.Find(key);
    return member ? ReadVector(*member) : absent;
}

}  // namespace Bake
