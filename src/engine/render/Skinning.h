/// From a pose to vertices. It is done on the processor: a software renderer is slow at looking matrices up by index,
/// and this way a skeleton may have any number of bones.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Model.h"

namespace Engine {

struct SkinnedVertex {
    Vector3 position;
    Vector3 normal;
};

/// A model's pose, and the matrices that follow from it.
struct Skeleton {
    void Rest(const Model& model);
    void ComputeMatrices(const Model& model);

    std::vector<BonePose> pose;
    /// In the model's space.
    std::vector<Matrix4> bones;
    std::vector<Matrix4> joints;
};

Matrix4 ToMatrix(const BonePose& pose);

/// Appends the mesh's vertices as the joints place them.
void Skin(const Mesh& mesh, std::span<const Matrix4> joints, std::vector<SkinnedVertex>& skinned);

}  // namespace Engine
