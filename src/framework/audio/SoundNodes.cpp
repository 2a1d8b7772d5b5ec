/*
 * Finds or makes top-level nodes by name, keeps them across scenes and puts audio sources on them.
 * A name already present at the top is reused, not doubled. `FindOrCreateSource` goes through
 * `FindOrCreate`, so its node is made persistent as well.
 */
#include "framework/audio/SoundNodes.h"

#include "engine/scene/Scenes.h"
#include "framework/services/AddressableService.h"

using namespace Engine;

namespace SoundNodes {
namespace {

/// At the top only: a screen may well have a row called "Voice".
Ref<Node> FindRoot(const std::string& name) {
    const auto& roots = Scenes::Roots();
    const auto found = std::ranges::find(roots, name, &Node::name);
    return found != roots.end() ? found->get() : nullptr;
}

}  // namespace

Ref<Node> FindOrCreate(const std::string& name) {
    Ref<Node> node = FindRoot(name);
    if (!node) node = Node::Create(name);
    node->MakePersistent();
    return node;
}

Ref<AudioSource> FindOrCreateSource(const std::string& name, float volume) {
    // Only a node made here is given a source; one that was found without is left as it is, and
    // reported below.
    if (!FindRoot(name)) Node::Create(name)->AddComponent<AudioSource>();
    Ref<AudioSource> source = FindOrCreate(name)->GetComponent<AudioSource>();
    if (!source) {
        Log::Error("The node {} has no audio source", name);
        return nullptr;
    }
    // Set on a found source too, whatever settings it came with.
    source->playWhenEnabled = false;
    source->SetLoop(false);
    source->SetVolume(volume);
    return source;
}

bool Check(const Ref<AudioSource>& source) {
    if (!source) Log::Error("The audio source is not initialised");
    return source != nullptr;
}

Task<std::shared_ptr<AudioClip>> LoadClip(std::string address) {
    return Tovrin::AddressableService::Load<AudioClip>(std::move(address));
}

}  // namespace SoundNodes
