/// Where a WAV file keeps its samples and how they are written, read from its chunks without reading the samples, and a
/// reader that takes them a piece at a time: long sounds are played from their file rather than held in memory.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct WavLayout {
    /// SDL's name of the sample format; 0 for one that is only read whole.
    std::uint16_t format = 0;
    int channels = 1;
    int sampleRate = 44100;
    std::uint64_t dataOffset = 0;
    /// Within the file, whatever the header claims.
    std::uint64_t dataBytes = 0;
    int frameBytes = 1;

    double Seconds() const { return static_cast<double>(dataBytes / frameBytes) / sampleRate; }
    /// Nothing when the file is not a WAV file that could be read.
    static std::optional<WavLayout> Read(const std::string& path);
};

/// Reads one file's samples in order, converted to 16 bits in one channel or two, and starts again at the end if asked.
class WavReader {
public:
    WavReader(const std::string& path, const WavLayout& layout);
    WavReader(const WavReader&) = delete;
    ~WavReader();

    /// About `frames` frames, fewer at the end; empty once everything has been read, unless it loops.
    std::vector<std::int16_t> Next(std::size_t frames, bool loop);
    int Channels() const { return channels; }

private:
    struct Converter;

    std::vector<std::int16_t> TakeConverted();

    std::ifstream file;
    WavLayout layout;
    int channels;
    std::uint64_t position = 0;
    std::unique_ptr<Converter> converter;
};

}  // namespace Engine
