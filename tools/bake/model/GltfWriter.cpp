/*
 * Writes a model as one binary glTF file. GltfWriter fills a tinygltf document whose parts refer
 * to each other by index, so the order of adding matters: the skeleton first, then the mesh, then
 * the clips. All numbers go into a single buffer through AddAccessor, whose result is the index
 * that meshes, skins and animations store. Positions, normals and rotations are mirrored in X on
 * the way.
 */
#include "bake/model/GltfWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>
#include <sstream>

#include "bake/model/ModelRecipe.h"

namespace Bake {
namespace {

constexpr const char* kUnlit = "KHR_materials_unlit";

// glTF is right-handed and the game is not: everything is reflected in X here, and again when it is loaded.
glm::vec3 Reflect(glm::vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
glm::vec4 Reflect(glm::quat rotation) {
    // Mirroring in X keeps a turn about X and reverses turns about Y and Z, hence the two signs.
    // The order x, y, z, w is the one that glTF stores.
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

/// The attributes of one primitive, in which faces share the corners that are alike in every way.
struct Vertices {
    // The four lists of attributes run in parallel, one entry per vertex. `indices` points into
    // them, three for each face.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::u16vec4> colours;
    std::vector<glm::u8vec4> joints;
    std::vector<uint32_t> indices;

    void Add(const Face& face) {
        // A shape's faces that lie in one plane come one after the other, so looking a little way back finds them.
        constexpr size_t kLookBack = 8;
        // The whole face gets one normal, so shading is flat and corners are shared only between
        // faces that lie almost in one plane.
        const glm::vec3 normal = glm::normalize(face.Cross());
        for (size_t corner = 0; corner < 3; ++corner) {
            // Rounded to 16 bits before comparing, so colours that would be stored alike count as
            // alike: 0.25 becomes 16384. The clamp keeps brighter values from wrapping round.
            const glm::u16vec4 colour(glm::round(glm::clamp(face.colours[corner], 0.0f, 1.0f) * 65535.0f));
            const auto isAlike = [&](size_t other) {
                return positions[other] == face.corners[corner] && colours[other] == colour &&
                       joints[other].x == face.bone && glm::dot(normals[other], normal) > 0.9999f;
            };
            // With 20 vertices the search starts at 12; with fewer than eight it starts at 0.
            size_t index = positions.size() - std::min(positions.size(), kLookBack);
            while (index < positions.size() && !isAlike(index)) ++index;
            // If nothing was alike, the index equals the size of the lists, which is just where
            // the new vertex goes below.
            indices.push_back(static_cast<uint32_t>(index));
            if (index < positions.size()) continue;
            positions.push_back(face.corners[corner]);
            normals.push_back(normal);
            colours.push_back(colour);
            joints.emplace_back(face.bone, 0, 0, 0);
        }
    }
};

class GltfWriter {
public:
    explicit GltfWriter(const Model& model) : model(model) {}

    std::string Write() {
        file.asset.version = "2.0";
        file.asset.generator = "dawnway-bake";
        file.buffers.emplace_back();
        file.scenes.emplace_back();
        file.defaultScene = 0;
        // This must come before AddMesh, which adds a node of its own; otherwise bone indices
        // would no longer be node indices.
        if (!model.bones.empty()) AddSkeleton();
        AddMesh();
        for (const Clip& clip : model.clips) AddClip(clip);

        std::ostringstream bytes;
        // The two flags ask for no indentation and for the binary form, which is what a .glb file
        // holds.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true)) {
            throw std::runtime_error("the model cannot be encoded");
        }
        return std::move(bytes).str();
    }

private:
    // Copies the values to the end of the buffer and describes them with a view and an accessor.
    // `componentType` and `type` must match the layout of T. Every T used here is a multiple of
    // four bytes, so each offset stays aligned as glTF demands. The new accessor is the last one
    // until the next call, and callers rely on that to set its bounds.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int componentType, int type, int target = 0) {
        std::vector<unsigned char>& data = file.buffers[0].data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        data.resize(data.size() + view.byteLength);
        std::memcpy(data.data() + view.byteOffset, values.data(), view.byteLength);

        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = values.size();
        return static_cast<int>(file.accessors.size()) - 1;
    }

    template <class T>
    int AddFloats(const std::vector<T>& values, int type, int target = 0) {
        return AddAccessor(values, TINYGLTF_COMPONENT_TYPE_FLOAT, type, target);
    }

    /// Bones come first among the nodes, so that a bone's index is its node's.
    void AddSkeleton() {
        tinygltf::Skin skin;
        std::vector<glm::mat4> inverseBinds;
        for (size_t index = 0; index < model.bones.size(); ++index) {
            const Bone& bone = model.bones[index];
            const glm::vec3 offset = Reflect(model.RestOffset(index));
            // A parent must come before its children in the model, as its node is looked up here
            // while the list is still growing. A bone without a parent hangs from the scene.
            tinygltf::Node& node = file.nodes.emplace_back();
            node.name = bone.name;
            node.translation = {offset.x, offset.y, offset.z};
            (bone.parent < 0 ? file.scenes[0].nodes : file.nodes[bone.parent].children)
                .push_back(static_cast<int>(index));
            skin.joints.push_back(static_cast<int>(index));
            // Takes a vertex from the model's space to the bone's. Bones have no turn at rest, so
            // a shift is enough: a bone at (1, 2, 3) is mirrored to (-1, 2, 3) and gives the shift
            // (1, -2, -3).
            inverseBinds.push_back(glm::translate(glm::mat4(1), -Reflect(bone.position)));
        }
        skin.inverseBindMatrices = AddFloats(inverseBinds, TINYGLTF_TYPE_MAT4);
        file.skins.push_back(skin);
    }

    void AddMesh() {
        const glm::mat4 reflection = Reflection();
        tinygltf::Mesh mesh;
        // A primitive has one material, so lit and glowing faces go into separate ones.
        for (const bool glows : {false, true}) {
            Vertices vertices;
            for (const Face& face : model.faces) {
                if (face.glows == glows) vertices.Add(face.Transformed(reflection));
            }
            // AddPrimitive reads the first vertex, so a group without faces is left out, and its
            // material with it.
            if (!vertices.indices.empty()) mesh.primitives.push_back(AddPrimitive(vertices, AddMaterial(glows)));
        }
        // The size before adding is the index of the node that follows: with 20 bones the mesh is
        // node 20.
        file.scenes[0].nodes.push_back(static_cast<int>(file.nodes.size()));
        tinygltf::Node& node = file.nodes.emplace_back();
        node.mesh = 0;
        node.name = "mesh";
        node.skin = model.bones.empty() ? -1 : 0;
        file.meshes.push_back(std::move(mesh));
    }

    tinygltf::Primitive AddPrimitive(const Vertices& vertices, int material) {
        constexpr int kTarget = TINYGLTF_TARGET_ARRAY_BUFFER;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = material;
        primitive.indices = AddAccessor(vertices.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);

        primitive.attributes["POSITION"] = AddFloats(vertices.positions, TINYGLTF_TYPE_VEC3, kTarget);
        glm::vec3 low = vertices.positions[0];
        glm::vec3 high = low;
        for (const glm::vec3& position : vertices.positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        // glTF requires bounds for positions. They must be set before the next accessor is added,
        // while `back()` is still this one.
        file.accessors.back().minValues = {low.x, low.y, low.z};
        file.accessors.back().maxValues = {high.x, high.y, high.z};

        primitive.attributes["NORMAL"] = AddFloats(vertices.normals, TINYGLTF_TYPE_VEC3, kTarget);
        primitive.attributes["COLOR_0"] =
            AddAccessor(vertices.colours, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4, kTarget);
        // Makes a loader read 65535 as 1.0.
        file.accessors.back().normalized = true;
        if (model.bones.empty()) return primitive;

        primitive.attributes["JOINTS_0"] =
            AddAccessor(vertices.joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, kTarget);
        // Each vertex follows a single bone with its full weight; the other three slots stay
        // unused.
        primitive.attributes["WEIGHTS_0"] =
            AddFloats(std::vector(vertices.joints.size(), glm::vec4(1, 0, 0, 0)), TINYGLTF_TYPE_VEC4, kTarget);
        return primitive;
    }

    int AddMaterial(bool glows) {
        tinygltf::Material& material = file.materials.emplace_back();
        material.name = glows ? "glow" : "lit";
        // glTF takes a material as fully metallic unless told otherwise.
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (glows) {
            material.extensions[kUnlit] = tinygltf::Value(tinygltf::Value::Object());
            file.extensionsUsed.emplace_back(kUnlit);
        }
        // A single clear face makes the whole group blended and visible from both sides.
        if (std::ranges::any_of(model.faces, [&](const Face& face) { return face.glows == glows && face.IsClear(); })) {
            material.alphaMode = "BLEND";
            material.doubleSided = true;
        }
        return static_cast<int>(file.materials.size()) - 1;
    }

    void AddClip(const Clip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.name;
        // All tracks of the clip share this one list of times.
        const int everyFrame = AddTimes(clip.seconds, clip.frames.size());
        for (size_t bone = 0; bone < model.bones.size(); ++bone) {
            const auto addTrack = [&](const char* path, int type, glm::vec3 BonePose::* field, auto convert) {
                if (!IsAnimated(bone, field)) return;
                std::vector<decltype(convert(glm::vec3()))> values;
                for (const Pose& pose : clip.frames) values.push_back(convert(pose[bone].*field));
                tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
                // Taken before the sampler is added below, so it is that sampler's index.
                channel.sampler = static_cast<int>(animation.samplers.size());
                channel.target_node = static_cast<int>(bone);
                channel.target_path = path;
                tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
                sampler.input = everyFrame;
                sampler.output = AddFloats(values, type);
            };
            // An animated translation replaces the node's own instead of adding to it, so the
            // offset at rest has to be included.
            addTrack("translation", TINYGLTF_TYPE_VEC3, &BonePose::move,
                     [&](glm::vec3 move) { return Reflect(model.RestOffset(bone) + move); });
            addTrack("rotation", TINYGLTF_TYPE_VEC4, &BonePose::turn,
                     [](glm::vec3 turn) { return Reflect(Rotation(turn)); });
            // Sizes along the axes are the same in a mirror, so they are not reflected.
            addTrack("scale", TINYGLTF_TYPE_VEC3, &BonePose::scale, [](glm::vec3 scale) { return scale; });
        }
        // IsAnimated looks at all clips, so no channels here means that nothing moves in any of
        // them.
        if (animation.channels.empty()) throw std::runtime_error("no clip of the model moves anything");
        file.animations.push_back(std::move(animation));
    }

    // Spreads the frames evenly with both ends included: five frames in 2 seconds fall at 0, 0.5,
    // 1, 1.5 and 2. It needs at least two frames, since it divides by the number of gaps. Dividing
    // first makes the last time exactly `seconds`.
    int AddTimes(float seconds, size_t count) {
        std::vector<float> times;
        for (size_t i = 0; i < count; ++i)
            times.push_back(seconds * (static_cast<float>(i) / static_cast<float>(count - 1)));
        const int accessor = AddFloats(times, TINYGLTF_TYPE_SCALAR);
        file.accessors.back().minValues = {times.front()};
        file.accessors.back().maxValues = {times.back()};
        return accessor;
    }

    /// What one clip moves, every clip sets, so that none inherits a pose from the clip before it.
    bool IsAnimated(size_t bone, glm::vec3 BonePose::* field) const {
        // A default BonePose is the pose at rest, and any difference from it, however small,
        // counts as movement.
        const glm::vec3 rest = BonePose().*field;
        return std::ranges::any_of(model.clips, [&](const Clip& clip) {
            return std::ranges::any_of(clip.frames, [&](const Pose& pose) { return pose[bone].*field != rest; });
        });
    }

    // Only a reference, so the model must outlive the writer.
    const Model& model;
    tinygltf::Model file;
};

}  // namespace

std::string BakeModel(const Value& recipe, RecipeBook& book) {
    // Kept as one expression because the model is a temporary that lives just until its end, and
    // the writer refers to it.
    return GltfWriter(ReadModel(recipe, book)).Write();
}

}  // namespace Bake
