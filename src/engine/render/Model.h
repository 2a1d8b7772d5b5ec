/// A glTF file (.glb or .gltf) from assets/models, mirrored on X into the engine's space: its meshes, and if it is
/// animated its skeleton and clips. The skeleton is an array of bones, not nodes; each `ModelRenderer` has a pose of
/// its own.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Relative to the parent bone.
struct BonePose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
};

struct Bone {
    std::string name;
    /// Always an earlier bone, or -1.
    int parent = -1;
    BonePose rest;
};

struct ModelClip {
    enum class EProperty { Position, Rotation, Scale };

    struct Channel {
        int bone = 0;
        EProperty property = EProperty::Position;
        /// Holds each value until the next key.
        bool stepped = false;
        std::vector<float> times;
        std::vector<Vector4> values;
    };

    /// Writes what the clip keys, as of that time, and leaves the rest of `pose` alone. Beyond its ends it holds.
    void Sample(float seconds, std::span<BonePose> pose) const;

    std::string name;
    /// In seconds.
    float length = 0;
    std::vector<Channel> channels;
};

/// Built-in models, white and one unit across; docs/rendering.md says how each lies.
enum class EShape { None, Quad, Plane, Disc, Ring, Cube, Sphere, Tube, Funnel, Spike, Crystal, Rock };

class Model {
public:
    static constexpr std::string_view kAssetFolder = "models";
    /// Its file is read, and its meshes made, on a worker thread; only its pictures' pixels wait for the frame.
    static constexpr bool kLoadsOffFrame = true;

    struct Part {
        std::shared_ptr<Mesh> mesh;
        Material material;
    };

    /// What a vertex's joint index names.
    struct Joint {
        int bone = 0;
        Matrix4 inverseBind{1};
    };

    /// A .glb, or a .gltf with its buffers and pictures in its folder or in itself.
    static std::shared_ptr<Model> Load(const AssetFile& file);
    /// The contents of a .glb file, or with `isText` of a .gltf file, which may name files in `folder` and nowhere
    /// else. Throws if they are not valid, naming the cause.
    static std::shared_ptr<Model> FromGltf(std::string_view bytes, bool isText, std::string folder,
                                           const std::string& name);
    static std::shared_ptr<Model> FromMesh(std::shared_ptr<Mesh> mesh);
    /// Null for `EShape::None`.
    static std::shared_ptr<Model> OfShape(EShape shape);

    /// On the main thread, once it is read: each picture becomes the texture of the same file that another model or
    /// image has, if one lives. So a file that many models name is decoded and copied to the graphics device once.
    void Settle();

    std::optional<int> FindBone(std::string_view name) const;
    const ModelClip* FindClip(std::string_view name) const;
    /// At rest.
    Bounds GetBounds() const;

    std::vector<Part> parts;
    /// Empty for a model without skins and clips.
    std::vector<Bone> bones;
    std::vector<Joint> joints;
    std::vector<ModelClip> clips;
    /// Of a model with bones.
    Bounds restBounds;
};

}  // namespace Engine
