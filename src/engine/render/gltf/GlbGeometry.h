/// Gathers a file's primitives into as few meshes as possible. Colour and emission go into the vertices, so only a
/// texture or another way of blending makes a part of its own.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/render/Model.h"
#include "engine/render/gltf/GlbFile.h"

namespace Engine {

class GlbGeometry {
public:
    /// Where a primitive goes.
    struct Placement {
        /// In the engine's space.
        Matrix4 matrix{1};
        /// The model's joints that its own joint indices count from; none in a model without bones.
        std::size_t firstJoint = 0;
        std::size_t jointCount = 0;
        bool skinned = false;
    };

    GlbGeometry(const GlbFile& file, std::string name, GlbBudget& budget)
        : file(file), name(std::move(name)), budget(budget) {}

    /// Throws, naming the cause, when the primitive cannot be drawn, or when it would make the model larger than one
    /// model may be. Each primitive is reserved before any is added, as often as it will be added, and `weighted` when
    /// its vertices will have joints.
    void Reserve(const tinygltf::Primitive& primitive, bool weighted);
    void Add(const tinygltf::Primitive& primitive, const Placement& placement);
    std::vector<Model::Part> TakeParts();

private:
    struct Group {
        /// What the reservations made room for.
        std::size_t plannedVertices = 0;
        std::size_t plannedTriangles = 0;
        bool ready = false;
        Material material;
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> triangles;
        std::vector<JointWeights> weights;
    };

    using GroupKey = std::tuple<int, std::string, bool>;
    GroupKey KeyOf(const tinygltf::Material& material) const;
    const tinygltf::Material& MaterialOf(const tinygltf::Primitive& primitive) const;
    Group& GroupFor(const tinygltf::Material& material);
    /// Throws, naming the picture and its format, when it is not one that can be drawn.
    std::shared_ptr<Sprite> ReadPicture(int image) const;
    /// Empty when the primitive lacks it; `count`, unless 0, is how many entries it must have.
    std::vector<Vector4> Attribute(const tinygltf::Primitive& primitive, const std::string& attribute,
                                   std::size_t count) const;
    std::vector<MeshVertex> ReadVertices(const tinygltf::Primitive& primitive, const tinygltf::Material& material,
                                         const Matrix4& matrix) const;
    std::vector<std::uint32_t> ReadTriangles(const tinygltf::Primitive& primitive, std::size_t vertexCount) const;
    void AddWeights(const tinygltf::Primitive& primitive, const Placement& placement, std::size_t count,
                    Group& group) const;

    const GlbFile& file;
    std::string name;
    GlbBudget& budget;
    /// Each time that a primitive is placed, it is copied.
    std::size_t copies = 0;
    /// By image, alpha mode and double-sidedness.
    std::map<GroupKey, Group> groups;
};

}  // namespace Engine
