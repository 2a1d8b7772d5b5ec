/*
 * Bakes short JSON recipes into WAV files and checks the result by measuring single frequencies.
 * Hear writes a recipe, bakes it and decodes the samples; Level then tells how strong one tone is
 * in a chosen fifth of a second. The tests compare wanted tones with an expected amplitude or with
 * their neighbours, and expect next to nothing where there should be silence.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "Kitchen.h"
#include "bake/sound/Signal.h"

namespace {

class Sound : public Kitchen {
protected:
    /// The first channel, from -1 to 1.
    Bake::Signal Hear(std::string_view recipe, size_t channels = 1) {
        constexpr size_t kHeaderBytes = 44;
        Write("sounds/Test", recipe);
        EXPECT_THAT(BakeAll().errors, testing::IsEmpty());
        const std::string wav = Baked("sounds/Test.wav").value();
        Bake::Signal signal;
        // Samples are 16-bit and interleaved, so with two channels the step is 4 bytes and the
        // second channel is skipped.
        for (size_t at = kHeaderBytes; at < wav.size(); at += 2 * channels) {
            int16_t sample = 0;
            std::memcpy(&sample, &wav[at], sizeof sample);
            signal.push_back(static_cast<float>(sample) / INT16_MAX);
        }
        return signal;
    }

    /// The amplitude at one frequency, over a fifth of a second.
    static double Level(const Bake::Signal& signal, double from, double hertz) {
        // This length separates tones 5 Hz apart: 880 Hz makes 176 whole turns in it and 885 Hz
        // makes 177, so a pure tone at one does not show at the other.
        const size_t count = Bake::ToSamples(0.2);
        double sine = 0;
        double cosine = 0;
        for (size_t i = 0; i < count; ++i) {
            const double angle = Bake::kTurn * hertz * static_cast<double>(i) / Bake::kSampleRate;
            // Summing against both sine and cosine makes the result independent of the tone's
            // phase.
            sine += signal.at(Bake::ToSamples(from) + i) * std::sin(angle);
            cosine += signal.at(Bake::ToSamples(from) + i) * std::cos(angle);
        }
        return 2 * std::hypot(sine, cosine) / static_cast<double>(count);
    }
};

TEST_F(Sound, EveryPitchedWaveIsInTune) {
    for (const std::string wave : {"sine", "triangle", "saw", "square", "string"}) {
        const auto signal =
            Hear(R"({"loudness": -20, "tracks": [{"notes": "A5", "play": {"wave": ")" + wave + "\"}}]}");
        for (const double off : {875, 885}) EXPECT_GT(Level(signal, 0, 880), 3 * Level(signal, 0, off)) << wave;
    }
}

TEST_F(Sound, FiguresFollowTheChordsThroughTheirBarsAtTheLoudnessAsked) {
    const auto signal = Hear(R"({"tempo": 120, "meter": 2, "chords": "Am F Bb", "loudness": -23,
        "tracks": [{"play": {"wave": "sine"}, "bars": [1, 2], "from": "G3", "notes": "1 3"}]})",
                             2);
    EXPECT_EQ(signal.size(), Bake::ToSamples(3));
    // A beat lasts 0.5 s, so each window of 0.2 s starts 0.1 s into its note and ends well before
    // the next.
    const std::pair<double, double> notes[] = {{0.1, 220}, {0.6, 261.63}, {1.1, 349.23}, {1.6, 440}};
    for (const auto& [time, hertz] : notes) EXPECT_NEAR(Level(signal, time, hertz), 0.1, 0.015) << hertz;
    // The third bar's chord is Bb, but the track plays only in bars 1 and 2.
    EXPECT_LT(Level(signal, 2.3, 233.08), 0.001);
}

TEST_F(Sound, WhatRingsPastTheEndOfALoopSoundsAtItsStart) {
    const auto signal =
        Hear(R"({"loop": 1, "loudness": -23, "tracks": [{"play": {"wave": "sine"}, "at": 0.7, "notes": "A4:0.6"}]})");
    EXPECT_EQ(signal.size(), Bake::ToSamples(1));
    // The note runs from 0.7 to 1.3, so its last 0.3 s wrap round to the start, and the window
    // from 0.45 falls in the gap.
    EXPECT_NEAR(Level(signal, 0, 440), 0.1, 0.005);
    EXPECT_LT(Level(signal, 0.45, 440), 0.001);
}

}  // namespace
