/*
 * Sums notes into channels and a separate send for the room, then shapes the sum and writes it as
 * 16-bit WAV. All the signals share one length, which Resize keeps, and ToWav counts its frames by
 * the room's. Reverberate hears only what Add has sent before it. Steps that add a tail belong
 * before CloseLoop or TrimEnd, and SetLoudness belongs last, since its limiter is what keeps
 * samples within the range that ToWav can write.
 */
#include "bake/sound/Mix.h"

#include <array>
#include <cstdint>

namespace Bake {
namespace {

constexpr float kRumbleHertz = 28;
/// Peaks pass untouched up to the knee, and never reach the ceiling (-1.4 dB).
constexpr float kKnee = 0.55f;
constexpr float kCeiling = 0.85f;
/// Of the peak.
constexpr float kInaudible = 0.002f;
constexpr double kLoudnessSeconds = 0.1;
constexpr double kLastFadeSeconds = 0.01;

/// Eight echoes that all feed each other and lose their treble as they go.
class Room {
public:
    explicit Room(float seconds) {
        for (size_t i = 0; i < kLines; ++i) {
            lines[i].resize(kLengths[i]);
            // A line's share of a fall by 60 dB over the given time. A line of 0.05 s in a room of
            // 1 s loses 3 dB each time round, and 20 rounds make 60.
            keeps[i] = FromDecibels(-60.0f * static_cast<float>(kLengths[i]) / kSampleRate / seconds);
        }
    }

    /// Left and right.
    std::array<float, 2> Next(float input) {
        std::array<float, 2> heard{};
        float sum = 0;
        for (size_t i = 0; i < kLines; ++i) {
            // Moves only part of the way to the new value, which smooths out the treble a little
            // more with each round.
            dulled[i] += kTreble * (lines[i][positions[i]] * keeps[i] - dulled[i]);
            sum += dulled[i];
            heard[i % 2] += dulled[i] / 2;
        }
        for (size_t i = 0; i < kLines; ++i) {
            // This mixing passes on exactly the energy it receives, so only the losses above make
            // the room fade. A lone 1 comes back as one 0.75 and seven times -0.25, whose squares
            // again add up to 1. It needs the sum over all lines, hence the second loop.
            lines[i][positions[i]] = (i % 3 == 0 ? -input : input) + dulled[(i + 3) % kLines] - sum * 2 / kLines;
            if (++positions[i] == kLengths[i]) positions[i] = 0;
        }
        return heard;
    }

private:
    static constexpr size_t kLines = 8;
    /// Primes, so that no two echoes keep step.
    static constexpr std::array<size_t, kLines> kLengths{601, 839, 1087, 1321, 1609, 1907, 2243, 2591};
    static constexpr float kTreble = 0.62f;

    std::array<Signal, kLines> lines;
    std::array<size_t, kLines> positions{};
    std::array<float, kLines> keeps{};
    std::array<float, kLines> dulled{};
};

float Limit(float sample) {
    const float over = std::abs(sample) - kKnee;
    if (over <= 0) return sample;
    // The curve leaves the knee with a slope of 1, so there is no kink: 1.0 is 0.45 over and comes
    // out at about 0.82.
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(over / (kCeiling - kKnee)), sample);
}

double GreatestPower(const Signal& signal) {
    const size_t window = ToSamples(kLoudnessSeconds);
    double sum = 0;
    double greatest = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        sum += signal[i] * signal[i];
        // The sum slides along by dropping the sample that leaves the window.
        if (i >= window) sum -= signal[i - window] * signal[i - window];
        greatest = std::max(greatest, sum);
    }
    // A signal shorter than the window is still divided by all of it, so a brief click counts as
    // quieter than a held note.
    return greatest / static_cast<double>(window);
}

void AppendNumber(std::string& bytes, size_t number, int size) {
    // Lowest byte first, as WAV wants it: 300 in two bytes is 44, then 1.
    for (int byte = 0; byte < size; ++byte) bytes.push_back(static_cast<char>(number >> (8 * byte)));
}

}  // namespace

void Mix::Resize(size_t length) {
    room.resize(length);
    for (Signal& channel : channels) channel.resize(length);
}

void Mix::Add(const Signal& note, size_t start, float gain, float pan, float wet) {
    Resize(std::max(room.size(), start + note.size()));
    const auto addTo = [&](Signal& signal, float share) {
        for (size_t i = 0; i < note.size(); ++i) signal[start + i] += note[i] * share;
    };
    // The squares of both shares add up to the same at every pan, so a note keeps its power as it
    // moves. In the middle each side gets the full gain; at 1 the right gets 1.41 times and the
    // left nothing.
    addTo(channels[0], gain * std::sqrt(1 - pan));
    if (channels.size() == 2) addTo(channels[1], gain * std::sqrt(1 + pan));
    if (wet > 0) addTo(room, gain * wet);
}

void Mix::Reverberate(float seconds) {
    // Makes space for the echoes first; the silence added to the room is what lets them ring out.
    Resize(room.size() + ToSamples(seconds));
    Room echoes(seconds);
    for (size_t i = 0; i < room.size(); ++i) {
        const auto heard = echoes.Next(room[i]);
        for (size_t side = 0; side < channels.size(); ++side) channels[side][i] += heard[side];
    }
}

void Mix::RemoveRumble() {
    // Two periods of the cutoff, about 0.07 s, leave the filter space to settle after the last
    // note.
    Resize(room.size() + ToSamples(2 / kRumbleHertz));
    for (Signal& channel : channels) {
        Filter filter;
        filter.Tune(kRumbleHertz, 0.7f);
        for (float& sample : channel) sample = filter.Split(sample).high;
    }
}

void Mix::CloseLoop(size_t length) {
    for (Signal& channel : channels) {
        // A tail longer than the loop goes round more than once: with a length of 100, sample 250
        // lands on 50. The length must be above 0.
        for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    }
    Resize(length);
}

void Mix::TrimEnd() {
    const Signal& first = channels[0];
    // The search compares magnitudes but returns the sample itself, which may be negative, hence
    // the outer abs. There has to be at least one sample.
    const float floor = kInaudible * std::abs(std::ranges::max(first, {}, [](float x) { return std::abs(x); }));
    size_t length = first.size();
    while (length > 0 && std::abs(first[length - 1]) <= floor) --length;
    const size_t fade = ToSamples(kLastFadeSeconds);
    // The fade runs over samples beyond the cut, so what is still audible is not touched, and the
    // last sample is exactly 0.
    Resize(length + fade);
    for (Signal& channel : channels) {
        for (size_t i = 0; i < fade; ++i)
            channel[length + i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
    }
}

bool Mix::SetLoudness(float decibels) {
    double power = 0;
    for (const Signal& channel : channels) power = std::max(power, GreatestPower(channel));
    if (!(power > 1e-12)) return false;
    // One gain for all channels, set by the loudest, keeps the balance between left and right.
    const auto gain = static_cast<float>(FromDecibels(decibels) / std::sqrt(power));
    for (Signal& channel : channels) {
        for (float& sample : channel) sample = Limit(sample * gain);
    }
    return true;
}

std::string Mix::ToWav() const {
    constexpr size_t kPlainSamples = 1;
    const size_t frameBytes = 2 * channels.size();
    const size_t dataBytes = frameBytes * room.size();
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data's header make 36.
    AppendNumber(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendNumber(bytes, 16, 4);
    AppendNumber(bytes, kPlainSamples, 2);
    AppendNumber(bytes, channels.size(), 2);
    AppendNumber(bytes, kSampleRate, 4);
    AppendNumber(bytes, kSampleRate * frameBytes, 4);
    AppendNumber(bytes, frameBytes, 2);
    AppendNumber(bytes, 16, 2);
    bytes += "data";
    AppendNumber(bytes, dataBytes, 4);
    for (size_t i = 0; i < room.size(); ++i) {
        for (const Signal& channel : channels) {
            // The cast keeps the bits of negative numbers, so -1 is written as 65535. Samples must
            // lie within -1 to 1, or they wrap round.
            AppendNumber(bytes, static_cast<uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
        }
    }
    return bytes;
}

}  // namespace Bake
