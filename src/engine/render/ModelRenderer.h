/// Draws a model, a built-in shape or a mesh made at run time. A material, if set, tints the model's own colours, adds
/// its emission to theirs, and decides how all parts blend.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skinning.h"

namespace Engine {

/// What moves a model's bones: a component, such as the animator.
class PoseSource {
public:
    /// Called only when the model is about to be seen. `pose` has an entry for each bone, and arrives at rest.
    virtual void WritePose(const Model& model, std::span<BonePose> pose) = 0;

protected:
    virtual ~PoseSource() = default;
};

class ModelRenderer : public Renderer {
public:
    static void Describe(Fields<ModelRenderer>& fields);

    /// May be null.
    const std::shared_ptr<Model>& GetModel() const { return model; }
    void SetModel(std::shared_ptr<Model> value);
    /// The mesh may be changed afterwards.
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetModel(Model::FromMesh(std::move(mesh))); }
    void SetPoseSource(Ref<PoseSource> source) { poseSource = std::move(source); }

    void OnEnabled() override;
    void OnMoved() override { placedRevision = kNotPlaced; }
    void Submit(CameraPass& pass) override;

private:
    static constexpr int kNotPlaced = -1;

    void Place();
    void Pose();
    void SubmitSilhouette(CameraPass& pass, std::span<const Matrix4> joints) const;

    std::shared_ptr<Model> model;
    EShape shape = EShape::None;
    /// Unless clear, the model shows in this colour through whatever solid hides it.
    Color silhouette = kClear;

    Ref<PoseSource> poseSource;
    Skeleton skeleton;
    Matrix4 worldMatrix{1};
    Bounds worldBounds;
    /// The revision of the first mesh when the two above were computed.
    int placedRevision = kNotPlaced;
};

}  // namespace Engine
