// One strand of an instrument: a wave, the filters that it passes, and its envelope. docs/recipes.md has the keys.
#pragma once

#include "bake/core/Recipe.h"
#include "bake/sound/Signal.h"

namespace Bake {

/// Values spread evenly from 0 to 1. Empty when the recipe gives none.
struct Curve {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    float At(float t) const;
};

enum class EWave { Sine, Triangle, Saw, Square, Noise, Crackle, String };

struct Tone {
    /// A regular swing.
    struct Wobble {
        float hertz = 0;
        float depth = 0;
    };

    explicit Tone(const Value& recipe);

    /// Adds a note, and its release, to the start of `signal`, which grows as needed. `seed` picks the noise.
    void Play(float hertz, float seconds, int seed, Signal& signal) const;

    EWave wave = EWave::Sine;
    float gain = 1;
    /// Of the note's frequency.
    float ratio = 1;
    /// In cents: two more copies of the wave sound this far above and below.
    float chorus = 0;
    float drive = 0;

    float attack = 0;
    /// Seconds in which the level falls by two thirds of its way to `sustain`; 0 holds it.
    float decay = 0;
    float sustain = 0;
    float release = 0;

    /// Seconds that the curves take; 0 is the length of the note.
    float sweep = 0;
    Curve swell;
    /// In semitones.
    Curve bend;
    /// In octaves above 1 Hz, so that a sweep sounds even.
    Curve lowpass;
    Curve highpass;
    Curve bandpass;
    float resonance = 1;
    /// The resonances of a mouth, in hertz, lowest first.
    std::vector<Curve> formants;

    Wobble vibrato;
    Wobble tremolo;
    /// A second wave at `ringRatio` of the frequency bends the phase by `ring` radians: bells and metal.
    Curve ring;
    float ringRatio = 1;
};

}  // namespace Bake
