// What the states look like: their clips on the model's bones, and their tracks on nodes.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/MachineRun.h"

namespace Engine {
namespace {

// `PassesPerSecond` divides by a state's length, so it must stay above zero.
constexpr float kShortestState = 0.001f;

BonePose Blend(const BonePose& from, const BonePose& to, float t) {
    if (t >= 1) return to;
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

// Blends one channel's value, with rotations treated axis by axis.
Vector4 Blend(ETrackProperty property, Vector4 from, const Vector4& to, float t) {
    if (t >= 1) return to;
    // A track may have wound a node round several times; a fade takes the short way back.
    for (int axis = 0; property == ETrackProperty::Rotation && axis < 3; ++axis) {
        // In degrees, 725 fading to 10 becomes 5 fading to 10, rather than two turns unwound.
        from[axis] = to[axis] - DeltaAngle(from[axis], to[axis]);
    }
    return Lerp(from, to, t);
}

}  // namespace

float MachineRun::Layer::Phase(const Playhead& playhead) const {
    const bool loops = source->StateAt(playhead.state).loop;
    // After 2.25 passes a looping state is at 0.25, while one that does not loop stays at 1, its
    // last moment.
    return static_cast<float>(loops ? std::fmod(playhead.passes, 1.0) : std::min(playhead.passes, 1.0));
}

void MachineRun::Bind() {
    // Binding happens once, so a model that is put in place later is not picked up.
    bound = true;
    Node& node = *animator.GetNode();
    for (const Ref<ModelRenderer>& renderer : node.FindComponentsBelow<ModelRenderer>(ESearch::IncludeInactive)) {
        // Only the first model with clips is posed; renderers without one are passed over.
        if (!renderer->GetModel() || renderer->GetModel()->clips.empty()) continue;
        model = renderer->GetModel();
        renderer->SetPoseSource(&animator);
        break;
    }

    // The model has to be found first, because the states look up their clips in it. Without one
    // `movesBone` stays empty, and `WritePose` then skips the layer.
    for (Layer& layer : layers) {
        BindStates(layer);
        if (model) BindBones(layer);
    }
    for (const StateMachine::Channel& channel : machine.channels) {
        const Ref<Node> keyed = channel.node.empty() ? &node : node.Find(channel.node).Get();
        // The target is added even when it does not exist, so that an index in `targets` is the
        // same as in the machine's channels.
        if (targets.emplace_back(keyed, channel.property).Exists()) continue;
        Log::Error("The animator {} finds no {} on \"{}\" in {}", machine.address, EnumName(channel.property),
                   channel.node, node.Path());
    }
}

/// A state whose clip is missing still takes its time and fires its events, so that nothing waits for it in vain.
void MachineRun::BindStates(Layer& layer) {
    // Follows the machine's order, so that one index serves both its states and the bound ones.
    for (const auto& [name, state] : layer.source->states) {
        BoundState& own = layer.states.emplace_back();
        own.clip = model && !state.clip.empty() ? model->FindClip(state.clip) : nullptr;
        if (!own.clip && !state.clip.empty()) {
            Log::Error("The animator {} finds no clip \"{}\" in {}", machine.address, state.clip,
                       animator.GetNode()->Path());
        }
        const float natural = std::max(own.clip ? own.clip->length : 0, state.tracksLength);
        // A length set on the state wins, then the longer of clip and tracks, then the default of
        // 1. A clip of 1.2 with tracks of 2 gives 2.
        own.length = std::max(state.length.value_or(natural > 0 ? natural : own.length), kShortestState);
        for (const auto& [type, behaviour] : state.behaviours) {
            if (behaviour.make) own.behaviours.push_back(behaviour.make());
        }
    }
}

void MachineRun::BindBones(Layer& layer) {
    // A layer that names no bones moves all of them; otherwise it starts with none, and the named
    // ones are marked below.
    layer.movesBone.assign(model->bones.size(), layer.source->bones.empty());
    for (const std::string& name : layer.source->bones) {
        const auto bone = model->FindBone(name);
        if (bone) layer.movesBone[*bone] = true;
        if (!bone) Log::Error("The animator {} finds no bone \"{}\"", machine.address, name);
    }
    for (std::size_t bone = 0; bone < model->bones.size(); ++bone) {
        const int parent = model->bones[bone].parent;
        // Hands the mark down to everything below a named bone. One pass is enough only if parents
        // stand before their children in the list.
        if (parent >= 0 && layer.movesBone[parent]) layer.movesBone[bone] = true;
    }
}

void MachineRun::SampleClip(const Layer& layer, const Playhead& playhead, std::span<BonePose> pose) {
    // The clip is stretched over the state: 1.2 long in a state of 2, it is at 0.6 halfway
    // through. Without a clip the pose stays as it was handed in.
    if (const ModelClip* clip = layer.states[playhead.state].clip)
        clip->Sample(layer.Phase(playhead) * clip->length, pose);
}

void MachineRun::WritePose(std::span<BonePose> pose) {
    for (const Layer& layer : layers) {
        // The sizes differ when the layer has no bones bound, or when the pose is for a model with
        // another number of bones.
        if (layer.weight == 0 || layer.current.state == kNoState || layer.movesBone.size() != pose.size()) continue;

        // Both states start from the pose that the lower layers left, so one without a clip shows
        // what lies beneath. `pose` itself is written only after both are sampled.
        currentPose.assign(pose.begin(), pose.end());
        SampleClip(layer, layer.current, currentPose);
        if (layer.IsFading()) {
            previousPose.assign(pose.begin(), pose.end());
            SampleClip(layer, layer.previous, previousPose);
        }
        for (std::size_t bone = 0; bone < pose.size(); ++bone) {
            if (!layer.movesBone[bone]) continue;
            BonePose own = currentPose[bone];
            // While `IsFading()` holds, `fadeSeconds` is above zero, so the division is sound. At
            // 0.1 of a 0.4 second fade, a quarter of the new state shows.
            if (layer.IsFading()) own = Blend(previousPose[bone], own, layer.faded / layer.fadeSeconds);
            pose[bone] = Blend(pose[bone], own, layer.weight);
        }
    }
}

Vector4 MachineRun::SampleTracks(const Layer& layer, const Playhead& playhead, int channel, Vector4 beneath) {
    const StateMachine::State& state = layer.source->StateAt(playhead.state);
    const auto track = std::ranges::find(state.tracks, channel, &Track::channel);
    // A state without a track for this channel passes on the value from the layers below.
    if (track == state.tracks.end()) return beneath;
    // Tracks are read at the state's own time, not stretched to fit it as clips are.
    return track->Sample(layer.Phase(playhead) * layer.states[playhead.state].length);
}

void MachineRun::WriteTracks() {
    for (int channel = 0; channel < std::ssize(targets); ++channel) {
        const ETrackProperty property = machine.channels[channel].property;
        // Each frame begins at the rest value and not at the one written last, so blends do not
        // pile up from frame to frame.
        Vector4 value = targets[channel].Rest();
        for (const Layer& layer : layers) {
            if (layer.weight == 0 || layer.current.state == kNoState) continue;
            Vector4 own = SampleTracks(layer, layer.current, channel, value);
            if (layer.IsFading()) {
                const Vector4 previous = SampleTracks(layer, layer.previous, channel, value);
                own = Blend(property, previous, own, layer.faded / layer.fadeSeconds);
            }
            // Later layers lie over earlier ones: 10 from a layer at full weight, then 20 at
            // weight 0.5, gives 15.
            value = Blend(property, value, own, layer.weight);
        }
        targets[channel].Write(value);
    }
}

}  // namespace Engine
