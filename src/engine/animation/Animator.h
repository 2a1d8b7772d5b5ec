/// Runs a state machine from assets/animators (docs/animation.md): it fires the states' events at the components of
/// its node, keys nodes by their tracks, and poses the first animated model on or below its node when that is drawn.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Component.h"

namespace Engine {

class StateMachine;
class MachineRun;

class Animator : public Component, public PoseSource {
public:
    static void Describe(Fields<Animator>& fields);
    Animator();
    ~Animator() override;

    // A name that the machine lacks, or has for another kind of parameter, is ignored and reads as zero. Values may be
    // set while the animator is off; switching it off puts them, and the states, back to the start.

    /// It stays set until a transition spends it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);

    int LayerCount() const;
    float LayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);
    /// The name of the state that the layer is in, or is fading to.
    std::string_view CurrentState(int layer = 0);
    /// Plays the layer's current state from its beginning.
    void RestartState(int layer = 0);

    void WritePose(const Model& model, std::span<BonePose> pose) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RunningAnimators;

    /// Made on first use; null without a machine.
    MachineRun* Run();
    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }

    std::shared_ptr<StateMachine> machine;
    std::unique_ptr<MachineRun> run;
    bool listed = false;
};

}  // namespace Engine
