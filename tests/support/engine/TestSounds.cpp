/*
 * Computes sine samples and packs them as WAV files. Both functions build the format and sample
 * chunks first and then wrap them in the outer RIFF chunk, so that `Chunk` can take every size
 * from finished content.
 */
#include "support/engine/TestSounds.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

template <class Integer>
std::string LittleEndian(Integer value) {
    std::string bytes;
    // The width of the type decides how many bytes come out, so callers must pass exactly the type
    // that the field needs. A negative value gives its two's complement: -2 as 16 bits is FE FF.
    for (std::size_t index = 0; index < sizeof(Integer); ++index) bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

std::string Chunk(const char* name, const std::string& content) {
    return name + LittleEndian(static_cast<std::uint32_t>(content.size())) + content;
}

}  // namespace

std::string ToneWav(float seconds, float hertz, int sampleRate) {
    constexpr std::uint16_t kPcm = 1, kChannels = 1, kFrameBytes = 2, kBits = 16;
    // Fields of 2, 2, 4, 4, 2 and 2 bytes, 16 in all; the `int` products make the four-byte ones.
    const std::string format = LittleEndian(kPcm) + LittleEndian(kChannels) + LittleEndian(sampleRate) +
                               LittleEndian(sampleRate * kFrameBytes) + LittleEndian(kFrameBytes) + LittleEndian(kBits);
    std::string samples;
    for (long index = 0; index < std::lround(seconds * static_cast<float>(sampleRate)); ++index) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(index) / sampleRate;
        samples += LittleEndian(static_cast<std::int16_t>(16384 * std::sin(phase)));
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

std::string ToneWavAs(float seconds, int bits, bool floats, int channels, int sampleRate, float hertz) {
    const int sampleBytes = bits / 8;
    const auto frameBytes = static_cast<std::uint16_t>(sampleBytes * channels);
    const std::string format = LittleEndian(static_cast<std::uint16_t>(floats ? 3 : 1)) +
                               LittleEndian(static_cast<std::uint16_t>(channels)) + LittleEndian(sampleRate) +
                               LittleEndian(sampleRate * frameBytes) + LittleEndian(frameBytes) +
                               LittleEndian(static_cast<std::uint16_t>(bits));
    std::string samples;
    for (long index = 0; index < std::lround(seconds * static_cast<float>(sampleRate)); ++index) {
        const double value = 0.5 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(index) / sampleRate);
        std::string sample;
        if (floats) {
            // Four bytes whatever `bits` says, so floats must go with 32.
            sample = LittleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(value)));
        } else if (bits == 8) {
            // Samples of 8 bits are unsigned around 128: the peaks of 0.5 and -0.5 become 192 and
            // 64.
            sample = LittleEndian(static_cast<std::uint8_t>(128 + std::lround(127 * value)));
        } else {
            // At 24 bits a peak of 0.5 becomes 4194304, or 0x400000. Its lowest three bytes, 00 00
            // 40, come first, so cutting the string drops only the sign extension.
            const auto scaled = static_cast<std::int32_t>(std::lround(value * std::ldexp(1.0, bits - 1)));
            sample = LittleEndian(static_cast<std::uint32_t>(scaled)).substr(0, sampleBytes);
        }
        for (int channel = 0; channel < channels; ++channel) samples += sample;
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}
