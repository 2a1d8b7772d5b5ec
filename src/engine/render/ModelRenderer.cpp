#include "engine/render/ModelRenderer.h"

#include "engine/render/CameraPass.h"
#include "engine/scene/Registration.h"

namespace Engine {
namespace {

/// How far a pose may reach beyond the model at rest, as a share of its size.
constexpr float kPoseReach = 0.35f;
/// A silhouette stands at this share of its model's distance, so that the grass at its feet does not bring it out.
constexpr float kSilhouetteDistance = 0.975f;

}  // namespace

ENGINE_COMPONENT(ModelRenderer);

void ModelRenderer::Describe(Fields<ModelRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("model", &ModelRenderer::model).Add("shape", &ModelRenderer::shape);
    fields.Add("silhouette", &ModelRenderer::silhouette);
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

void ModelRenderer::Submit(CameraPass& pass) {
    if (!model || model->parts.empty()) return;
    if (placedRevision != model->parts[0].mesh->Revision()) Place();
    if (!pass.Sees(worldBounds)) return;

    if (!model->bones.empty()) Pose();
    const Material& over = CurrentMaterial();
    const auto joints = model->bones.empty() ? std::span<Matrix4>() : skeleton.joints;
    const bool hasSilhouette = silhouette.a > 0;
    if (hasSilhouette) SubmitSilhouette(pass, joints);
    for (const Model::Part& part : model->parts) {
        Surface surface = Surface::Of(part.material, over);
        if (hasSilhouette) surface.turn = ETurn::AfterSilhouette;
        pass.AddMesh(*part.mesh, surface, worldMatrix, color * over.color, joints);
    }
}

void ModelRenderer::SubmitSilhouette(CameraPass& pass, std::span<const Matrix4> joints) const {
    // Shrunk toward the eye, it covers the same pixels.
    Matrix4 nearer(kSilhouetteDistance);
    nearer[3] = Vector4(pass.eye * (1 - kSilhouetteDistance), 1);
    const Surface surface{.turn = ETurn::Silhouette, .emission = Vector3(silhouette.r, silhouette.g, silhouette.b)};
    for (const Model::Part& part : model->parts)
        pass.AddMesh(*part.mesh, surface, nearer * worldMatrix, kBlack, joints);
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
