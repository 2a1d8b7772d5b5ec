// Turns a glTF file's nodes, skins and animations into a model. glTF is right-handed and the engine left-handed, so
// everything is mirrored on X.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/render/Skinning.h"
#include "engine/render/gltf/GlbGeometry.h"

namespace Engine {
namespace {

using EProperty = ModelClip::EProperty;

// Stands both for the parent of a root and for a node that the scene does not reach.
constexpr int kNoBone = -1;
/// As many as a vertex's joint index can name.
constexpr std::size_t kMostJoints = UINT16_MAX;
constexpr Vector4 kMirrorPosition{-1, 1, 1, 1};
// In the order x, y, z, w. A mirror on X keeps turns about X and reverses those about Y and Z: a
// quarter turn about Y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
constexpr Vector4 kMirrorRotation{1, -1, -1, 1};

// Mirrors the space on both sides of the matrix. An entry that has X as both row and column is
// negated twice and stays; one that has X once changes sign, such as the translation's X. Products
// of mirrored matrices are therefore mirrored products, and the determinant keeps its sign, which
// GlbGeometry::Add relies on.
Matrix4 Mirrored(Matrix4 matrix) {
    for (int column = 0; column < 4; ++column) matrix[column] *= kMirrorPosition * kMirrorPosition[column];
    return matrix;
}

// Splits a matrix into position, rotation and scale. A quaternion cannot hold a reflection, so
// when the determinant is negative all three axes and scales are negated. A scale of (-2, 2, 2)
// comes out as (-2, -2, -2) with a half turn about X, which multiplies back to the same matrix.
BonePose PoseOf(const Matrix4& matrix) {
    BonePose pose{.position = matrix[3]};
    glm::mat3 axes(matrix);
    const float side = glm::determinant(axes) < 0 ? -1 : 1;
    for (int axis = 0; axis < 3; ++axis) {
        pose.scale[axis] = glm::length(axes[axis]) * side;
        axes[axis] = Normalized(axes[axis]) * side;
    }
    pose.rotation = glm::normalize(glm::quat_cast(axes));
    return pose;
}

BonePose RestOf(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix4 matrix;
        // The numbers are stored column by column: place 12 goes to column 3, row 0, the
        // translation's X.
        for (int place = 0; place < 16; ++place) matrix[place / 4][place % 4] = static_cast<float>(node.matrix[place]);
        return PoseOf(Mirrored(matrix));
    }
    BonePose pose;
    if (const auto& t = node.translation; t.size() == 3) pose.position = {-t[0], t[1], t[2]};
    // glTF stores x, y, z, w, while this constructor takes w first. The signs are those of
    // kMirrorRotation.
    if (const auto& r = node.rotation; r.size() == 4) pose.rotation = glm::dquat(r[3], r[0], -r[1], -r[2]);
    // Scale runs along the node's own axes, and mirroring does not change it. Whatever the node
    // leaves out keeps the default of the pose.
    if (const auto& s = node.scale; s.size() == 3) pose.scale = {s[0], s[1], s[2]};
    return pose;
}

// Reads one file into one model. Bones come first, since meshes, skins and clips all refer to
// nodes through them; then the meshes are counted, and only then made. A model without skins and
// animations gets its vertices placed for good and loses its bones, while in any other the
// vertices stay in their mesh's space and are moved by joints.
class ModelReader {
public:
    ModelReader(const GlbFile::Source& source, const std::string& name)
        : file(source, budget), geometry(file, name, budget), boneOfNode(file.content.nodes.size(), kNoBone) {}

    const GlbFile& File() const { return file; }

    std::shared_ptr<Model> Read() {
        ReadBones();
        Skeleton rest;
        rest.Rest(*model);
        rest.ComputeMatrices(*model);
        const bool animated = !file.content.skins.empty() || !file.content.animations.empty();
        ReserveMeshes(animated);
        // Goes through bones and not nodes, so a mesh on a node outside the scene is not drawn.
        for (int bone = 0; bone < std::ssize(nodeOfBone); ++bone) {
            const tinygltf::Node& node = file.content.nodes[nodeOfBone[bone]];
            if (node.mesh < 0) continue;
            // An animated placement keeps the identity matrix, since its joints will move the
            // vertices; otherwise the node's matrix at rest is worked into them.
            const auto placement = animated ? Bind(node, bone) : GlbGeometry::Placement{.matrix = rest.bones[bone]};
            for (const auto& primitive : GlbFile::At(file.content.meshes, node.mesh).primitives) {
                geometry.Add(primitive, placement);
            }
        }
        // Has to come before MeasureAt, which goes through the model's parts.
        model->parts = geometry.TakeParts();

        if (animated) {
            for (const tinygltf::Animation& animation : file.content.animations) ReadClip(animation);
            MeasureAt(rest);
        } else {
            // The vertices already stand where the bones would put them.
            model->bones.clear();
        }
        return model;
    }

private:
    /// Breadth first, so that parents come before their children.
    void ReadBones() {
        const auto& scenes = file.content.scenes;
        if (scenes.empty()) throw std::runtime_error("the file has no scene");
        // A file that names no default scene has a negative number here and gets its first scene.
        for (const int root : GlbFile::At(scenes, std::max(file.content.defaultScene, 0)).nodes) AddBone(root, kNoBone);
        // The list grows while it is walked, so its size is asked for anew each time. The walk
        // ends, even if nodes form a ring, because AddBone refuses a node that it has already
        // seen.
        for (int bone = 0; bone < std::ssize(nodeOfBone); ++bone) {
            for (const int child : file.content.nodes[nodeOfBone[bone]].children) AddBone(child, bone);
        }
    }

    /// All that the meshes will make is counted before any is made.
    void ReserveMeshes(bool animated) {
        // Visits the same meshes as Read does later: one that two nodes share is reserved twice,
        // as it will be added twice.
        for (const int node : nodeOfBone) {
            const int mesh = file.content.nodes[node].mesh;
            if (mesh < 0) continue;
            for (const auto& primitive : GlbFile::At(file.content.meshes, mesh).primitives) {
                geometry.Reserve(primitive, animated);
                if (animated) vertexCount += file.CountOf(primitive.attributes.at("POSITION"));
            }
        }
        // Measuring the model at rest moves every vertex once.
        if (animated) budget.Pass(GlbBudget::Times(vertexCount, sizeof(SkinnedVertex)), "vertices at rest");
    }

    void AddBone(int index, int parent) {
        const tinygltf::Node& node = GlbFile::At(file.content.nodes, index);
        if (boneOfNode[index] != kNoBone) throw std::runtime_error("a node has two parents");
        // boneOfNode and nodeOfBone are each other's inverse, and model->bones has the same order
        // as nodeOfBone. The number is therefore taken before either list grows.
        boneOfNode[index] = static_cast<int>(nodeOfBone.size());
        nodeOfBone.push_back(index);
        model->bones.push_back({node.name, parent, RestOf(node)});
    }

    /// A mesh without a skin rides on its own node.
    GlbGeometry::Placement Bind(const tinygltf::Node& node, int bone) {
        // firstJoint is noted before any joint is added, so that the difference below is the
        // number of joints this call added.
        GlbGeometry::Placement placement{.firstJoint = model->joints.size(), .skinned = node.skin >= 0};
        if (node.skin < 0) {
            model->joints.push_back({.bone = bone});
        } else if (const auto known = skins.find(node.skin); known != skins.end()) {
            // Nodes that share a skin share its joints too, so these are added once.
            return known->second;
        } else {
            AddJoints(GlbFile::At(file.content.skins, node.skin));
        }
        placement.jointCount = model->joints.size() - placement.firstJoint;
        // Keeps the number of joints within what a vertex can name. AddJoints also counts on this
        // limit when it subtracts the joints so far from it.
        if (placement.jointCount == 0 || model->joints.size() > kMostJoints)
            throw std::runtime_error("a skin is malformed");
        if (placement.skinned) skins[node.skin] = placement;
        return placement;
    }

    void AddJoints(const tinygltf::Skin& skin) {
        // Refuses by the counts alone, before any joint or matrix takes memory.
        if (skin.joints.size() > kMostJoints - model->joints.size() ||
            (skin.inverseBindMatrices >= 0 && file.CountOf(skin.inverseBindMatrices) > kMostJoints)) {
            throw std::runtime_error(fmt::format(
                "a skin has more joints or inverse binds than the {} that one model may have", kMostJoints));
        }
        if (skin.inverseBindMatrices >= 0) {
            file.RequireType(skin.inverseBindMatrices, "a skin's inverse binds", TINYGLTF_TYPE_MAT4);
            // More matrices than joints are accepted, and the surplus is not used.
            if (const std::size_t binds = file.CountOf(skin.inverseBindMatrices); binds < skin.joints.size()) {
                throw std::runtime_error(fmt::format(
                    "$.skins[{}].inverseBindMatrices: the accessor {} holds {} of them, fewer than the skin's {} "
                    "joints",
                    &skin - file.content.skins.data(), skin.inverseBindMatrices, binds, skin.joints.size()));
            }
            budget.Pass(file.ReadingBytes(skin.inverseBindMatrices), "inverse binds");
        }
        budget.Keep(GlbBudget::Times(skin.joints.size(), sizeof(Model::Joint)), "joints");
        // A skin without inverse binds has its vertices in the space of the joints already, hence
        // the identity.
        const auto inverseBinds = skin.inverseBindMatrices < 0 ? std::vector(skin.joints.size(), Matrix4(1))
                                                               : file.ReadMatrices(skin.inverseBindMatrices);
        for (int joint = 0; joint < std::ssize(skin.joints); ++joint) {
            const int bone = GlbFile::At(boneOfNode, skin.joints[joint]);
            if (bone == kNoBone) throw std::runtime_error("a joint lies outside the scene");
            // The bind is mirrored like the vertices it applies to. Joints keep the skin's order,
            // because the vertices name them by position in it.
            model->joints.push_back({bone, Mirrored(GlbFile::At(inverseBinds, joint))});
        }
    }

    void ReadClip(const tinygltf::Animation& animation) {
        struct Path {
            EProperty property;
            Vector4 mirror;
            int type;
        };
        // The paths that are read, with the mirror and the accessor type of each. Channels with
        // other paths, such as the weights of morph targets, are skipped.
        static const std::map<std::string, Path> kPaths{
            {"translation", {EProperty::Position, kMirrorPosition, TINYGLTF_TYPE_VEC3}},
            {"rotation", {EProperty::Rotation, kMirrorRotation, TINYGLTF_TYPE_VEC4}},
            {"scale", {EProperty::Scale, Vector4(1), TINYGLTF_TYPE_VEC3}}};

        ModelClip& clip = model->clips.emplace_back(ModelClip{.name = animation.name});
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const auto path = kPaths.find(source.target_path);
            if (path == kPaths.end() || source.target_node < 0) continue;
            const tinygltf::AnimationSampler& sampler = GlbFile::At(animation.samplers, source.sampler);
            if (GlbFile::At(file.content.accessors, sampler.output).type != path->second.type) {
                throw std::runtime_error(fmt::format("a clip keys {} with values of the wrong type", path->first));
            }
            ModelClip::Channel channel = ReadKeys(sampler, path->second.mirror);
            channel.bone = GlbFile::At(boneOfNode, source.target_node);
            channel.property = path->second.property;
            // Comes before the channel may be dropped, so a channel for a node outside the scene
            // still counts towards the clip's length. ReadKeys refuses an empty channel, so there
            // is a last time.
            clip.length = std::max(clip.length, channel.times.back());
            if (channel.bone != kNoBone) clip.channels.push_back(std::move(channel));
        }
    }

    /// Of a spline only the keys are kept, and joined by straight lines: its tangents are read, and dropped.
    ModelClip::Channel ReadKeys(const tinygltf::AnimationSampler& sampler, Vector4 mirror) {
        file.RequireType(sampler.input, "a clip's times", TINYGLTF_TYPE_SCALAR);
        const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::size_t keys = file.CountOf(sampler.input);
        if (keys == 0 || file.CountOf(sampler.output) != GlbBudget::Times(keys, perKey)) {
            throw std::runtime_error("a clip is malformed");
        }
        // Charged for each channel, as channels that share a sampler each get their own copy of
        // its keys.
        budget.Keep(GlbBudget::Times(keys, sizeof(float) + sizeof(Vector4)), "keys of clips");
        budget.Pass(GlbBudget::Plus(file.ReadingBytes(sampler.input), file.ReadingBytes(sampler.output)),
                    "keys of clips");
        const auto times = file.ReadVectors(sampler.input);
        const auto values = file.ReadVectors(sampler.output);

        ModelClip::Channel channel{.stepped = sampler.interpolation == "STEP"};
        channel.times.reserve(keys);
        channel.values.reserve(keys);
        for (std::size_t key = 0; key < times.size(); ++key) {
            // Equal times may follow each other; only a step back is refused.
            if (key > 0 && times[key].x < times[key - 1].x) throw std::runtime_error("a clip's times go backwards");
            channel.times.push_back(times[key].x);
            // A spline stores an incoming tangent, the value and an outgoing tangent for each key,
            // and 3 / 2 = 1 picks the middle one: key 2 is read at 2 * 3 + 1 = 7. Otherwise 1 / 2
            // = 0, and key 2 is read at 2.
            channel.values.push_back(values[key * perKey + perKey / 2] * mirror);
        }
        return channel;
    }

    void MeasureAt(Skeleton& rest) {
        // Computed again because Read did so before Bind had added any joints, and the skinning
        // needs their matrices.
        rest.ComputeMatrices(*model);
        std::vector<SkinnedVertex> vertices;
        vertices.reserve(vertexCount);
        for (const Model::Part& part : model->parts) Skin(*part.mesh, rest.joints, vertices);
        for (const SkinnedVertex& vertex : vertices) model->restBounds.Include(vertex.position);
    }

    // Members are made in this order, and it matters: the file charges the budget while it is
    // parsed, the geometry keeps references to both, and boneOfNode takes its size from the parsed
    // nodes.
    GlbBudget budget;
    GlbFile file;
    GlbGeometry geometry;
    /// Of the meshes of an animated model, which are measured at rest.
    std::size_t vertexCount = 0;
    std::vector<int> boneOfNode;
    std::vector<int> nodeOfBone;
    std::map<int, GlbGeometry::Placement> skins;
    std::shared_ptr<Model> model = std::make_shared<Model>();
};

}  // namespace

std::shared_ptr<Model> Model::FromGltf(std::string_view bytes, bool isText, std::string folder,
                                       const std::string& name) {
    // Stands outside the try block: if the constructor throws, there is no parsed file to ask
    // about its compression.
    ModelReader reader({.bytes = bytes, .isText = isText, .folder = std::move(folder)}, name);
    try {
        return reader.Read();
    } catch (const std::runtime_error&) {
        // Throws an error of its own if compression is the likely cause; if it returns, the first
        // error goes on unchanged.
        reader.File().ExplainByCompression();
        throw;
    }
}

}  // namespace Engine
