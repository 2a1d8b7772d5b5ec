#include "engine/render/ModelRenderer.h"

#include "engine/render/CameraPass.h"
#include "engine/scene/Registration.h"

namespace Engine {
namespace {

/// How far a pose may reach beyond the model at rest, as a share of its size.
constexpr float kPoseReach = 0.35f;

}  // namespace

ENGINE_COMPONENT(ModelRenderer);

void ModelRenderer::Describe(Fields<ModelRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("model", &ModelRenderer::model).Add("shape", &ModelRenderer::shape);
    fields.Add("sockets", &ModelRenderer::sockets);
}

void ModelRenderer::SetModel(std::shared_ptr<Model> value) {
    model = std::move(value);
    shape = EShape::None;
    placedRevision = kNotPlaced;
}

void ModelRenderer::OnEnabled() {
    Renderer::OnEnabled();
    if (!model) model = Model::OfShape(shape);
    placedRevision = kNotPlaced;
}

void ModelRenderer::PrepareToDraw() {
    if (sockets.empty() || !model) return;
    Pose();
    for (const auto& [boneName, node] : sockets) {
        const std::optional<int> bone = model->FindBone(boneName);
        if (!bone || !node) continue;
        const Matrix4 matrix = GetNode()->WorldMatrix() * skeleton.bones[*bone];
        node->SetPosition(matrix[3]);
        node->SetRotation(LookRotation(matrix[2], matrix[1]));
    }
}

void ModelRenderer::Submit(CameraPass& pass) {
    if (!model || model->parts.empty()) return;
    if (placedRevision != model->parts[0].mesh->Revision()) Place();
    if (!pass.Sees(worldBounds)) return;

    if (!model->bones.empty() && sockets.empty()) Pose();
    const Material& over = CurrentMaterial();
    for (const Model::Part& part : model->parts) {
        pass.AddMesh(*part.mesh, Surface::Of(part.material, over), worldMatrix, color * over.color,
                     model->bones.empty() ? std::span<Matrix4>() : skeleton.joints);
    }
}

void ModelRenderer::Place() {
    Bounds bounds = model->GetBounds();
    if (!model->bones.empty()) {
        const float reach = glm::length(bounds.Size()) * kPoseReach;
        bounds = {bounds.min - reach, bounds.max + reach};
    }
    worldMatrix = GetNode()->WorldMatrix();
    worldBounds = bounds.Transformed(worldMatrix);
    placedRevision = model->parts[0].mesh->Revision();
}

void ModelRenderer::Pose() {
    skeleton.Rest(*model);
    if (poseSource) poseSource->WritePose(*model, skeleton.pose);
    skeleton.ComputeMatrices(*model);
}

}  // namespace Engine
