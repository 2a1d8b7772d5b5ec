/*
 * Moves a mesh's vertices with the bones of its model. Rest fills the pose from the model,
 * ComputeMatrices turns the pose into bone and joint matrices, and Skin applies those joint
 * matrices, so it needs them computed after the last change of pose.
 */
#include "engine/render/Skinning.h"

namespace Engine {
namespace {

SkinnedVertex Move(const MeshVertex& vertex, const Matrix4& m) {
    const Vector3& p = vertex.position;
    const Vector3& n = vertex.normal;
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[0] * n.x + m[1] * n.y + m[2] * n.z};
}

}  // namespace

Matrix4 ToMatrix(const BonePose& pose) {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {Vector4(axes[0] * pose.scale.x, 0), Vector4(axes[1] * pose.scale.y, 0), Vector4(axes[2] * pose.scale.z, 0),
            Vector4(pose.position, 1)};
}

void Skeleton::Rest(const Model& model) {
    pose.clear();
    for (const Bone& bone : model.bones) pose.push_back(bone.rest);
}

void Skeleton::ComputeMatrices(const Model& model) {
    bones.resize(model.bones.size());
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const int parent = model.bones[index].parent;
        // A parent has to stand before its children in the model's list, since its matrix is read
        // here already finished.
        bones[index] = parent < 0 ? ToMatrix(pose[index]) : bones[parent] * ToMatrix(pose[index]);
    }
    joints.clear();
    for (const Model::Joint& joint : model.joints) joints.push_back(bones[joint.bone] * joint.inverseBind);
}

void Skin(const Mesh& mesh, std::span<const Matrix4> joints, std::vector<SkinnedVertex>& skinned) {
    const std::vector<MeshVertex>& vertices = mesh.Vertices();
    // Appends after what is there, so several meshes can share one list.
    const std::size_t first = skinned.size();
    skinned.resize(first + vertices.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const JointWeights& bound = mesh.Weights()[index];
        // With no second weight the first joint's matrix is used whole, which saves the blending.
        if (bound.weights[1] == 0) {
            skinned[first + index] = Move(vertices[index], joints[bound.joints[0]]);
            continue;
        }
        Matrix4 blended = joints[bound.joints[0]] * bound.weights[0];
        // Stops at the first empty slot, so used weights must come first.
        for (std::size_t slot = 1; slot < 4 && bound.weights[slot] > 0; ++slot) {
            blended += joints[bound.joints[slot]] * bound.weights[slot];
        }
        skinned[first + index] = Move(vertices[index], blended);
    }
}

}  // namespace Engine
