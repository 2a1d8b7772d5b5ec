/*
 * Plays effects on a pool of sources that grows on demand, and footsteps on a source of their own.
 * The static calls find the service through the locator, start a load and return without waiting
 * for it. Once the clip is there, an idle source takes it and its node takes the clip's address as
 * a name; stopping, pausing and the one-at-a-time test all search by that name. Footsteps are
 * loaded per map first, then drawn at random.
 */
#include "framework/audio/SoundService.h"

#include <numeric>

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "framework/audio/SoundNodes.h"
#include "framework/services/GamePrefs.h"
#include "framework/services/ServiceLocator.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

constexpr int kStartingSources = 5;

SoundService& Service() {
    return Tovrin::ServiceLocator::GetPlainService<SoundService>();
}

std::string AddressOf(std::string_view soundPath) {
    return fmt::format("Sounds/{}", soundPath);
}

/// These come in bursts, and would pile up.
bool PlaysOneAtATime(ESoundFx soundFx) {
    return soundFx == ESoundFx::sfx_Drop || soundFx == ESoundFx::sfx_Debuff_Ice || soundFx == ESoundFx::sfx_Debuff_Fire;
}

/// Effects are held in memory, and play by the dozen: a longer one is a mistake in the assets, and is refused.
bool IsTooLongForAnEffect(const std::shared_ptr<AudioClip>& clip) {
    constexpr double kLongestEffectSeconds = AudioClip::kLongestHeldSeconds;
    // A missing clip is not too long, so it passes on to the caller; so does one of exactly the
    // longest length.
    if (!clip || clip->Seconds() <= kLongestEffectSeconds) return false;
    Log::Error("{}: a sound effect lasts at most {:.0f} s, and this one {:.1f} s; it is not played", clip->file,
               kLongestEffectSeconds, clip->Seconds());
    return true;
}

Task<> LoadAndPlay(Ref<AudioSource> source, std::string address) {
    const auto clip = co_await SoundNodes::LoadClip(std::move(address));
    // The source can be destroyed while the clip loads, so it is tested after the wait.
    if (!source || IsTooLongForAnEffect(clip)) co_return;
    source->SetClip(clip);
    source->Play();
}

}  // namespace

// Takes one number from the shared stream, as the seed of the footsteps' own. `targetVolume` must
// be set before the body runs, since the sources made there start with it.
SoundService::SoundService()
    : targetVolume(GamePrefs::GetFloat(SFX_VOLUME_KEY, kDefaultVolume)), footstepRandom(Random::Stream().Next()) {
    FindSoundObject();
}

void SoundService::FindSoundObject() {
    footStepAudioSource = SoundNodes::FindOrCreateSource("FootStepSFX", targetVolume);
    soundFXRoot = SoundNodes::FindOrCreate("SoundFXRoot");
    // After `soundFXRoot` is set, because the new nodes are put under it.
    for (int count = 0; count < kStartingSources; ++count) AddEffectSource();
}

void SoundService::SetVolume(float volume) {
    // Kept as well as applied, for sources added later.
    targetVolume = volume;
    for (const Ref<AudioSource>& source : audioSources) {
        if (source) source->SetVolume(volume);
    }
    if (footStepAudioSource) footStepAudioSource->SetVolume(volume);
    GamePrefs::SetFloat(SFX_VOLUME_KEY, volume);
    GamePrefs::Save();
}

// Effects

std::string SoundService::PathOf(ESoundFx stem, std::string_view variant) {
    return fmt::format("{}_{}", EnumName(stem), variant);
}

void SoundService::PlaySoundEffect(ESoundFx soundFx, bool isLoop) {
    // Matches by name: `sfx_Drop` is found in a node called "Sounds/sfx_Drop".
    if (PlaysOneAtATime(soundFx) && Service().CheckIsPlaying(soundFx)) return;
    const std::string address = AddressOf(EnumName(soundFx));
    Log::Info("Play sound effect: {}", address);
    Service().PlaySound(address, isLoop).Forget();
}

void SoundService::PlaySoundEffect(std::string_view soundPath, bool isLoop) {
    Service().PlaySound(AddressOf(soundPath), isLoop).Forget();
}

void SoundService::PlayButtonSound(EButtonSoundType buttonSoundType, bool isLoop) {
    // `Click` becomes "sfx_Click", then "Sounds/sfx_Click". This is the overload that takes text,
    // so the one-at-a-time test does not apply.
    PlaySoundEffect("sfx_" + EnumName(buttonSoundType), isLoop);
}

void SoundService::StopSoundEffect(std::string_view soundPath) {
    for (const Ref<AudioSource>& source : Service().PlayingSources(soundPath)) source->Stop();
}

bool SoundService::CheckIsPlaying(ESoundFx soundFx) const {
    return !PlayingSources(EnumName(soundFx)).empty();
}

Task<> SoundService::PlaySound(std::string soundPath, bool isLoop) {
    // The clip first: two sounds that both wait for theirs would otherwise pick the same idle source.
    const auto clip = co_await SoundNodes::LoadClip(soundPath);
    if (IsTooLongForAnEffect(clip)) co_return;
    const Ref<AudioSource> source = GetOrCreateAudioSource();
    source->SetClip(clip);
    source->SetLoop(isLoop);
    source->SetVolume(targetVolume);
    // Renamed at each use, so that a reused source is found under its present sound and not its
    // last one. The load was given a copy of the path, which leaves this one free to be moved.
    source->GetNode()->name = std::move(soundPath);
    source->Play();
}

void SoundService::CreateAudioSourceAndPlay(std::string_view soundPath, bool isLoop, const Ref<Node>& parent) {
    // A source on an inactive node counts too. Without a parent there is nothing to search, and
    // each call makes another node.
    if (parent && parent->FindComponentBelow<AudioSource>(ESearch::IncludeInactive)) return;

    const Ref<Node> node = Node::Create(std::string(soundPath), parent);
    node->SetPosition(kZero);
    const Ref<AudioSource> source = node->AddComponent<AudioSource>();
    // `playWhenEnabled` is left alone here, unlike on the pooled sources, because this one is to
    // sound again with its parent. It does not join `audioSources` either, so `StopSoundEffect`
    // and `CheckIsPlaying` do not see it.
    source->SetLoop(isLoop);
    source->SetVolume(Service().targetVolume);
    LoadAndPlay(source, AddressOf(soundPath)).Forget();
}

void SoundService::Pause() {
    for (const Ref<AudioSource>& source : PlayingSources()) {
        source->Pause();
        // Remembered, so that `UnPause` resumes these and not sources that had simply finished.
        pausedAudioSources.push_back(source);
    }
}

void SoundService::UnPause() {
    // The list is emptied as it is taken, so a second `UnPause` in a row does nothing.
    for (const Ref<AudioSource>& source : std::exchange(pausedAudioSources, {})) {
        if (source) source->Resume();
    }
}

Ref<AudioSource> SoundService::AddEffectSource() {
    // Numbered by the pool's size, "SoundFX_0" first; the name lasts until `PlaySound` replaces
    // it.
    const Ref<Node> node = Node::Create(fmt::format("SoundFX_{}", audioSources.size()), soundFXRoot);
    const Ref<AudioSource> source = node->AddComponent<AudioSource>();
    source->playWhenEnabled = false;
    source->SetVolume(targetVolume);
    return audioSources.emplace_back(source);
}

Ref<AudioSource> SoundService::GetOrCreateAudioSource() {
    // A paused source counts as idle, and loses what it held.
    for (const Ref<AudioSource>& source : audioSources) {
        if (source && !source->IsPlaying()) return source;
    }
    // With five sources all playing, a sixth sound adds "SoundFX_5". Sources are not taken out
    // again, so the pool stays as large as its busiest moment.
    return AddEffectSource();
}

std::vector<Ref<AudioSource>> SoundService::PlayingSources(std::string_view soundPath) const {
    std::vector<Ref<AudioSource>> playing;
    for (const Ref<AudioSource>& source : audioSources) {
        // Part of the name is enough: "sfx_HeroSkill" also finds "Sounds/sfx_HeroSkill_CBT-01".
        if (source && source->IsPlaying() && Text::Contains(source->GetNode()->name, soundPath)) {
            playing.push_back(source);
        }
    }
    return playing;
}

// Footsteps

Task<> SoundService::LoadFootstepSounds(std::string mapCode) {
    footsteps.clear();
    // With no indexes left, `PlayFootStep` stays silent until the new clips are in.
    availableFootstepIndexes.clear();

    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int number = 1; number <= FOOTSTEP_COUNT_PER_MAP; ++number) {
        const std::string path = PathOf(ESoundFx::sfx_Footsteps, fmt::format("{}_{}", mapCode, number));
        const auto clip = co_await SoundNodes::LoadClip(AddressOf(path));
        // A refused clip still takes its place, because the indexes run from 0 to 3 and each must
        // exist in `footsteps`.
        clips.push_back(IsTooLongForAnEffect(clip) ? nullptr : clip);
    }
    footsteps = std::move(clips);
    // Only now that the clips are in place, since a filled index list is what lets steps play.
    ReinitAvailableFootstepIndexes();
}

void SoundService::PlayFootStepSound() {
    Service().PlayFootStep();
}

void SoundService::PlayFootStep() {
    if (!SoundNodes::Check(footStepAudioSource) || availableFootstepIndexes.empty()) return;

    const int available = static_cast<int>(availableFootstepIndexes.size());
    // The upper end is left out of the range, so the iterator stays short of the end.
    const auto drawn = availableFootstepIndexes.begin() + footstepRandom.Range(0, available);
    // Read before the erase, which invalidates `drawn`.
    const std::shared_ptr<AudioClip> clip = footsteps[*drawn];
    availableFootstepIndexes.erase(drawn);
    // Drawing 2 from {0, 1, 2, 3} leaves {0, 1, 3}; the fourth draw empties the list and starts a
    // new round. The last clip of one round may therefore open the next.
    if (availableFootstepIndexes.empty()) ReinitAvailableFootstepIndexes();

    footStepAudioSource->SetPitch(footstepRandom.Range(FOOTSTEP_MIN_PITCH, FOOTSTEP_MAX_PITCH));
    footStepAudioSource->PlayOneShot(clip);
}

void SoundService::ReinitAvailableFootstepIndexes() {
    availableFootstepIndexes.resize(FOOTSTEP_COUNT_PER_MAP);
    std::iota(availableFootstepIndexes.begin(), availableFootstepIndexes.end(), 0);
}
