/*
 * Makes clips from WAV files. `Load` first reads the file's layout: a sound over the length limit
 * keeps just its path and layout, for the mixer to read piece by piece, and the rest are decoded
 * whole by `FromWav`. Decoding goes through SDL and ends in 16-bit samples in one or two channels
 * at the file's own rate. Failures inside are plain runtime errors, to which `Load` adds the path.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL_audio.h>
#include <fmt/format.h>

#include "engine/assets/Assets.h"

namespace Engine {

namespace {

[[noreturn]] void ThrowDecodingError() {
    throw std::runtime_error(std::string("not a readable WAV file: ") + SDL_GetError());
}

/// Only the header is read now.
std::shared_ptr<AudioClip> Streamed(const std::string& path, const WavLayout& layout) {
    if (!layout.format) {
        throw std::runtime_error(
            fmt::format("a sound longer than {:.0f} s is played from its file, which must then "
                        "hold 8-, 16- or 32-bit samples at up to 384 kHz; this one does not",
                        AudioClip::kLongestHeldSeconds));
    }
    // The channel count comes from the same kind of reader that the mixer plays the file with, so
    // the clip agrees with what will be heard.
    const WavReader probe(path, layout);
    const auto clip = std::make_shared<AudioClip>();
    clip->channels = probe.Channels();
    clip->sampleRate = layout.sampleRate;
    clip->file = path;
    clip->streamed = layout;
    return clip;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    try {
        const std::optional<WavLayout> layout = WavLayout::Read(file.path);
        // A file whose layout can't be read still goes to `FromWav`, which decodes it or names the
        // fault. Exactly ten seconds is still held in memory.
        if (layout && layout->Seconds() > kLongestHeldSeconds) return Streamed(file.path, *layout);
        const auto clip = FromWav(file.ReadBytes());
        clip->file = file.path;
        return clip;
    } catch (const std::runtime_error& error) {
        throw AssetError(file.path + ": " + error.what());
    }
}

double AudioClip::Seconds() const {
    if (streamed) return streamed->Seconds();
    // `samples` counts each channel: 88200 of them in stereo at 44100 Hz last one second.
    return static_cast<double>(samples.size()) / channels / sampleRate;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes) {
    if (bytes.empty()) throw std::runtime_error("the file is empty");
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // With `freesrc` set SDL closes the reader even when loading fails, so it must not be closed
    // here.
    if (!reader || !SDL_LoadWAV_RW(reader, /*freesrc=*/1, &format, &data, &size)) ThrowDecodingError();
    // Frees SDL's buffer on every way out, the throws below included.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> decoded(data, &SDL_FreeWAV);
    // A file cut short keeps the samples it has, whatever its header promised.
    if (size < SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels) {
        throw std::runtime_error("the WAV file holds no samples: it is empty, or cut short after its header");
    }

    const auto clip = std::make_shared<AudioClip>();
    clip->channels = std::min<int>(format.channels, 2);
    clip->sampleRate = format.freq;

    // The converter would take several times a piece's size in fresh memory, and music also starts in mid-battle.
    const std::size_t frames = size / sizeof(std::int16_t) / clip->channels;
    if (format.format == AUDIO_S16SYS && format.channels == clip->channels && frames > 0) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(data);
        clip->samples.assign(samples, samples + frames * clip->channels);
        return clip;
    }

    // The rate is the same on both sides, so only the sample format and the channels change.
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS,
                           static_cast<Uint8>(clip->channels), format.freq),
        &SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) < 0) ThrowDecodingError();
    // Without the flush the stream may hold back the last samples, waiting for more input.
    SDL_AudioStreamFlush(converter.get());

    const int available = SDL_AudioStreamAvailable(converter.get());
    if (available <= 0) throw std::runtime_error("the WAV file holds no samples");
    clip->samples.resize(static_cast<std::size_t>(available) / sizeof(std::int16_t));
    if (SDL_AudioStreamGet(converter.get(), clip->samples.data(), available) < 0) ThrowDecodingError();
    return clip;
}

}  // namespace Engine
