#include "framework/audio/SoundNodes.h"

#include "engine/scene/Scenes.h"
#include "framework/services/AddressableService.h"

using namespace Engine;

namespace SoundNodes {

Ref<Node> FindOrCreate(const std::string& name) {
    // At the top only: a screen may well have a row called "Voice".
    const auto& roots = Scenes::Roots();
    const auto found = std::ranges::find(roots, name, &Node::name);
    const Ref<Node> node = found != roots.end() ? Ref(found->get()) : Node::Create(name);
    node->MakePersistent();
    return node;
}

Ref<AudioSource> FindOrCreateSource(const std::string& name, float volume) {
    const Ref<Node> node = FindOrCreate(name);
    Ref<AudioSource> source = node->GetComponent<AudioSource>();
    if (!source) source = node->AddComponent<AudioSource>();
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
