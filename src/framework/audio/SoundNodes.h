/// What the three sound services share: their persistent nodes, and loading clips.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace SoundNodes {

/// The node of that name, made if there is none; it is kept across scenes.
Engine::Ref<Engine::Node> FindOrCreate(const std::string& name);
/// The same with a source on it, which plays only when asked. False, and logged, for a found node without one.
Engine::Ref<Engine::AudioSource> FindOrCreateSource(const std::string& name, float volume);
/// Logs that the source is missing, if it is.
bool Check(const Engine::Ref<Engine::AudioSource>& source);
/// Null, and logged, for an address without a clip.
Engine::Task<std::shared_ptr<Engine::AudioClip>> LoadClip(std::string address);

}  // namespace SoundNodes
