/// A sound: 16-bit samples in one channel or two, held in memory, or for a long one read from its file as it plays.
/// `sounds/<address>.wav` is one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/WavFile.h"

namespace Engine {

struct AssetFile;

struct AudioClip {
    static constexpr std::string_view kAssetFolder = "sounds";

    /// Sounds longer than this are played from their files, a piece at a time, in 8-, 16- or 32-bit samples.
    static constexpr double kLongestHeldSeconds = 10;

    static std::shared_ptr<AudioClip> Load(const AssetFile& file);
    /// Any sample format; more than two channels are mixed down. Throws for bytes that hold no sound.
    static std::shared_ptr<AudioClip> FromWav(std::string_view bytes);

    double Seconds() const;
    bool IsStreamed() const { return streamed.has_value(); }

    /// Interleaved; empty for a streamed one.
    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 44100;
    /// The file it was read from; empty for one made from bytes.
    std::string file;
    /// Where in its file a streamed one lies.
    std::optional<WavLayout> streamed;
};

}  // namespace Engine
