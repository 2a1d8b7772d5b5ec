/*
 * Gives other code its handle on an animator, and drives the running ones from a single step of
 * the frame. Enabling an animator with a machine puts it on a shared list, and the step advances
 * the `MachineRun` of each one at work and then drops the others. The run is built on first need,
 * by a setter or by the step, and disabling resets it without destroying it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/MachineRun.h"
#include "engine/scene/Application.h"

namespace Engine {

using EKind = StateMachine::EKind;

/// The enabled animators, in the order in which they were switched on.
class RunningAnimators {
public:
    RunningAnimators() {
        Application::Current().AddStep(EPhase::Animation, [this] { Advance(); });
    }

    void Add(Animator& animator) {
        // An animator that is switched off and on again before the list is tidied is still on it;
        // a second entry would advance it twice a frame.
        if (!std::exchange(animator.listed, true)) animators.emplace_back(&animator);
    }

private:
    void Advance() {
        const float seconds = Time::Delta();
        // An animator that an event switches on joins the list, and so shows its first frame at once.
        for (std::size_t index = 0; index < animators.size(); ++index) {
            // Handlers called below may add to the vector and move its storage, hence the index
            // and the copied pointer.
            Animator* animator = animators[index];
            if (animator && animator->IsAtWork()) animator->Run()->Advance(seconds);
        }
        // Entries go only after the loop, so its indices hold. The flag is cleared with the entry,
        // or the animator could not be listed again.
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            if (animator) animator->listed = animator->IsAtWork();
            return !animator || !animator->listed;
        });
    }

    std::vector<Ref<Animator>> animators;
};

ENGINE_COMPONENT(Animator);

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("machine", &Animator::machine);
}

Animator::Animator() = default;

// Defined here, where `MachineRun` is complete: the header only declares it, and the unique
// pointer has to delete it.
Animator::~Animator() = default;

MachineRun* Animator::Run() {
    if (!run && machine) run = std::make_unique<MachineRun>(*this, *machine);
    return run.get();
}

void Animator::OnEnabled() {
    if (machine) Shared<RunningAnimators>().Add(*this);
}

void Animator::OnDisabled() {
    if (run) run->Reset();
}

void Animator::SetTrigger(std::string_view name) {
    if (Run()) run->Set(name, EKind::Trigger, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    if (Run()) run->Set(name, EKind::Trigger, 0);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Run()) run->Set(name, EKind::Bool, value ? 1 : 0);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Run()) run->Set(name, EKind::Integer, static_cast<float>(value));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Run()) run->Set(name, EKind::Float, value);
}

float Animator::GetFloat(std::string_view name) {
    return Run() ? run->Get(name, EKind::Float) : 0;
}

int Animator::LayerCount() const {
    return machine ? static_cast<int>(machine->layers.size()) : 0;
}

float Animator::LayerWeight(int layer) {
    // A layer can exist only if there is a machine, so `Run()` is not null here.
    return HasLayer(layer) ? Run()->Weight(layer) : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) Run()->Weight(layer) = Clamp01(weight);
}

std::string_view Animator::CurrentState(int layer) {
    if (!HasLayer(layer)) return {};
    // A state's index is its place in this container. The view points at the machine's own name.
    return machine->layers[layer].states.begin()[Run()->CurrentState(layer)].first;
}

void Animator::RestartState(int layer) {
    if (HasLayer(layer)) Run()->Restart(layer);
}

void Animator::WritePose(const Model&, std::span<BonePose> pose) {
    if (run) run->WritePose(pose);
}

}  // namespace Engine
