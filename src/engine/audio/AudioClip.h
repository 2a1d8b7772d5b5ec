/// A decoded sound: 16-bit samples in one channel or two. `sounds/<address>.wav` is one.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

struct AssetFile;

struct AudioClip {
    static constexpr std::string_view kAssetFolder = "sounds";

    static std::shared_ptr<AudioClip> Load(const AssetFile& file);
    /// Any sample format; more than two channels are mixed down. Throws for bytes that hold no sound.
    static std::shared_ptr<AudioClip> FromWav(std::string_view bytes);

    double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

    /// Interleaved.
    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 44100;
};

}  // namespace Engine
