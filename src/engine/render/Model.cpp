/*
 * Loads models from glTF files or wraps a single mesh as one, looks up their bones and clips by
 * name, and samples clips into poses. Loading reads the file only from beneath the models' folder,
 * and then hands its bytes to the glTF reader together with the folder that holds it. Sampling
 * writes into a pose that the caller owns and leaves the model unchanged.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

// The channel needs at least one key, with times in rising order. Before the first key its value
// holds, and after the last key the last one's. With keys at 0, 1 and 2 seconds, 1.5 finds the
// third key as the next and gives the value halfway from the second.
Vector4 ValueAt(const ModelClip::Channel& channel, float seconds) {
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(channel.times, seconds) - channel.times.begin());
    if (next == 0) return channel.values.front();
    const Vector4 from = channel.values[next - 1];
    if (next == channel.times.size() || channel.stepped) return from;

    Vector4 to = channel.values[next];
    // A quaternion and its negative are the same turn; taking the nearer one keeps the blend from
    // going the long way round.
    if (channel.property == ModelClip::EProperty::Rotation && glm::dot(from, to) < 0) to = -to;
    return LerpUnclamped(from, to, InverseLerp(channel.times[next - 1], channel.times[next], seconds));
}

}  // namespace

// Bones that no channel moves keep what the pose held before, so the caller should start from a
// full pose. It must reach to the highest bone that a channel names.
void ModelClip::Sample(float seconds, std::span<BonePose> pose) const {
    for (const Channel& channel : channels) {
        const Vector4 value = ValueAt(channel, seconds);
        BonePose& bone = pose[channel.bone];
        switch (channel.property) {
            case EProperty::Position: bone.position = value; break;
            case EProperty::Rotation:
                // The keys hold w last, while the constructor takes it first. Blending component
                // by component shortens a quaternion, so it is brought back to unit length.
                bone.rotation = glm::normalize(Quaternion(value.w, value.x, value.y, value.z));
                break;
            case EProperty::Scale: bone.scale = value; break;
        }
    }
}

std::shared_ptr<Model> Model::Load(const AssetFile& file) {
    // The file itself is held beneath the models' folder as the files that it names are beneath its own, so that a
    // model that is a link leads nowhere else.
    const std::string name = file.address + file.extension;
    // Cuts the name off the end of the path by its length: "assets/models/props/crate.glb" with
    // the address "props/crate" leaves "assets/models/".
    const std::string models = file.path.substr(0, file.path.size() - name.size());
    Files::FileBeneath read = Files::ReadBeneath(models, name);
    switch (read.found) {
        case Files::FileBeneath::EFound::Read: break;
        case Files::FileBeneath::EFound::Outside: throw std::runtime_error("it is a link that leads out of its folder");
        case Files::FileBeneath::EFound::TooLarge: throw std::runtime_error("it is too large to be read");
        default: throw std::runtime_error("it cannot be read");
    }
    const std::string folder = std::filesystem::path(file.path).parent_path();
    return FromGltf(read.bytes, file.extension == ".gltf", folder, file.address);
}

std::shared_ptr<Model> Model::FromMesh(std::shared_ptr<Mesh> mesh) {
    if (!mesh) return nullptr;
    auto model = std::make_shared<Model>();
    model->parts.push_back({.mesh = std::move(mesh)});
    return model;
}

void Model::Settle() {
    for (Part& part : parts) {
        if (part.material.texture) part.material.texture->ShareTexture();
    }
}

std::optional<int> Model::FindBone(std::string_view name) const {
    // The first bone of that name wins, and its place in the list is the index given.
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? std::nullopt : std::optional(static_cast<int>(found - bones.begin()));
}

const ModelClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    // Points into the model's own list, so it lasts only while the model lives and its clips stay
    // as they are.
    return found == clips.end() ? nullptr : &*found;
}

Bounds Model::GetBounds() const {
    // Joints move the vertices of such a model, so the bounds of its meshes alone would not tell
    // where it stands.
    if (!bones.empty()) return restBounds;
    Bounds bounds;
    for (const Part& part : parts) {
        // An empty box has no real corners, and including them would spoil the total.
        if (part.mesh->GetBounds().IsEmpty()) continue;
        bounds.Include(part.mesh->GetBounds().min);
        bounds.Include(part.mesh->GetBounds().max);
    }
    return bounds;
}

}  // namespace Engine
