/// One animator's way through its state machine: its parameters, and the state and time of each layer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/StateMachine.h"
#include "engine/animation/TrackTarget.h"
#include "engine/render/Model.h"

namespace Engine {

class MachineRun {
public:
    MachineRun(Animator& animator, const StateMachine& machine);

    void Set(std::string_view name, StateMachine::EKind kind, float value);
    float Get(std::string_view name, StateMachine::EKind kind) const;
    float& Weight(int layer) { return layers[layer].weight; }
    int CurrentState(int layer) const { return layers[layer].jumpTo.value_or(layers[layer].current.state); }
    void Restart(int layer) { layers[layer].jumpTo = CurrentState(layer); }
    /// Back to the start. It calls nobody, so it is safe inside a handler and while a node is being switched off.
    void Reset();

    void Advance(float seconds);
    void WritePose(std::span<BonePose> pose);

private:
    static constexpr int kNoState = -1;

    struct Value {
        float number = 0;
        /// A bit for each layer that has used this trigger. The others may still do so in the same frame.
        std::uint32_t spentBy = 0;
    };

    /// What a state is for this animator's model.
    struct BoundState {
        const ModelClip* clip = nullptr;
        float length = 1;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };

    struct Playhead {
        int state = kNoState;
        double passes = 0;
    };

    struct Layer {
        /// How far through its present pass a playhead is, from 0 to 1.
        float Phase(const Playhead& playhead) const;
        bool IsFading() const { return faded < fadeSeconds; }

        const StateMachine::Layer* source = nullptr;
        std::uint32_t bit = 0;
        std::vector<BoundState> states;
        std::vector<bool> movesBone;
        float weight = 0;

        Playhead current;
        /// Events fired since the state was entered, over all passes.
        std::size_t fired = 0;
        Playhead previous;
        float faded = 0;
        float fadeSeconds = 0;
        /// A state to enter without a fade before anything else is played.
        std::optional<int> jumpTo;
    };

    using Hook = void (StateBehaviour::*)(Animator&, const StateProgress&);

    void Advance(Layer& layer, double seconds);
    double Play(Layer& layer, double seconds);
    double PassesPerSecond(const Layer& layer, int state) const;
    bool ConditionsHold(const Layer& layer, const StateMachine::Transition& transition) const;
    bool TakeTransition(Layer& layer);
    void Enter(Layer& layer, int state, float fade);
    void FireEvents(Layer& layer);
    void TellBehaviours(Layer& layer, Hook hook);

    // MachineRunPose.cpp
    void Bind();
    void BindStates(Layer& layer);
    void BindBones(Layer& layer);
    void WriteTracks();
    static void SampleClip(const Layer& layer, const Playhead& playhead, std::span<BonePose> pose);
    static Vector4 SampleTracks(const Layer& layer, const Playhead& playhead, int channel, Vector4 beneath);

    Animator& animator;
    const StateMachine& machine;
    std::vector<Value> values;
    std::vector<Layer> layers;

    bool bound = false;
    std::shared_ptr<Model> model;
    /// One for each of the machine's channels.
    std::vector<TrackTarget> targets;
    // Kept for their capacity.
    std::vector<BonePose> currentPose;
    std::vector<BonePose> previousPose;
};

}  // namespace Engine
