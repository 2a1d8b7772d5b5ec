/*
 * Synthesises notes, one tone at a time. A Tone holds checked settings that playing leaves
 * unchanged, while each call of Play makes a Sounding with the oscillators, filters and level of
 * that one note. Work runs at two rates: Advance sets pitch, filters and the slope of the level
 * for a block, then Next makes its samples from them, so Advance has to come first. A sample
 * passes from the oscillators through formants, drive and the band, low and high filters, and
 * takes its level last.
 */
#include "bake/sound/Tone.h"

#include <array>

#include "bake/core/Noise.h"

namespace Bake {
namespace {

/// Pitch, filters and envelope are worked out once for so many samples.
constexpr size_t kBlock = 16;
// The attack when a recipe gives none. It is above 0 because Envelope divides by the attack.
constexpr float kShortestFade = 0.002f;
constexpr float kFormantResonance = 7;
// One for each formant, lowest first. The size of this array also sets how many formants are read
// and how many filters a mouth has.
constexpr std::array kFormantGains{1.0f, 0.7f, 0.35f};
/// What a plucked string keeps of its swing each time round.
constexpr float kStringKeeps = 0.996f;

constexpr std::pair<std::string_view, EWave> kWaves[] = {
    {"sine", EWave::Sine},   {"triangle", EWave::Triangle}, {"saw", EWave::Saw},      {"square", EWave::Square},
    {"noise", EWave::Noise}, {"crackle", EWave::Crackle},   {"string", EWave::String}};

/// Of a deep voice.
constexpr std::pair<char, std::array<float, 3>> kVowels[] = {
    {'a', {730, 1150, 2450}}, {'e', {530, 1840, 2480}}, {'i', {290, 2250, 3000}}, {'o', {500, 840, 2410}},
    {'u', {320, 800, 2240}},  {'r', {470, 1300, 1650}}, {'m', {240, 1000, 2200}}};

EWave ReadWave(const Value& name) {
    for (const auto& [known, wave] : kWaves) {
        if (known == name.Text()) return wave;
    }
    name.Fail("unknown wave");
}

// A given 0 is refused, so a 0 in a field such as chorus, drive, decay or sweep can only be the
// default, which the code below takes as "not used".
float ReadPositive(const Value& recipe, std::string_view key, float absent) {
    const auto value = recipe.Find(key);
    if (value && value->Number() <= 0) value->Fail("expected more than 0");
    return value ? value->Number() : absent;
}

Curve ReadCurve(const Value& recipe, std::string_view key) {
    const auto value = recipe.Find(key);
    if (!value) return {};
    // A single number becomes a curve of one point, which At holds throughout.
    return {value->IsList() ? value->Numbers(1, 64) : std::vector{value->Number()}};
}

Curve ReadCutoff(const Value& recipe, std::string_view key) {
    Curve curve = ReadCurve(recipe, key);
    for (float& point : curve.points) {
        if (point <= 0) recipe[key].Fail("expected more than 0");
        // Kept as a logarithm, which Advance undoes with exp2. Half way from 200 to 800 Hz is then
        // 400 Hz, not 500.
        point = std::log2(point);
    }
    return curve;
}

Tone::Wobble ReadWobble(const Value& recipe, std::string_view key) {
    if (!recipe.Find(key)) return {};
    const auto numbers = recipe[key].Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

std::vector<Curve> ReadFormants(const Value& vowels, float throat) {
    std::vector<Curve> formants(kFormantGains.size());
    for (const char letter : vowels.Text()) {
        const auto* vowel = std::ranges::find(kVowels, letter, [](const auto& entry) { return entry.first; });
        if (vowel == std::end(kVowels)) vowels.Fail("expected only the letters a, e, i, o, u, r and m");
        // Each letter adds one point to every formant's curve: "ai" glides the lowest from 730 to
        // 290 Hz, times `throat`.
        for (size_t i = 0; i < formants.size(); ++i) formants[i].points.push_back(vowel->second[i] * throat);
    }
    return formants;
}

/// Rounds off the jump of a wave at phase 0, whose overtones would otherwise fold back as a whine.
float SoftenJump(float phase, float step) {
    // Only the samples within one step of the jump are changed. With a step of 0.1, the saw at
    // phase 0.05 is -0.65 instead of -0.9, and at 0.95 it is 0.65 instead of 0.9.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - SoftenJump(phase, step);
}

float Wrap(float phase) {
    // One subtraction is enough, as callers add less than 1 to a phase below 1.
    return phase >= 1 ? phase - 1 : phase;
}

class Oscillator {
public:
    // A detuned copy starts at a phase drawn from its seed, so that the copies of a chorus do not
    // set out in step.
    Oscillator(EWave wave, float hertz, float detune, int seed)
        : wave(wave), detune(detune), dice(seed), phase(detune == 1 ? 0 : Hash(seed)) {
        // The string's length is fixed here from the starting pitch. NextOfString takes no step,
        // so bend and vibrato do not reach this wave.
        if (wave == EWave::String) Pluck(hertz * detune);
    }

    /// `step` is in cycles a sample.
    float Next(float step, float ring, float ringRatio) {
        // Below half a cycle a sample, the two ends that SoftenJump rounds off cannot overlap.
        step = std::min(step * detune, 0.49f);
        phase = Wrap(phase + step);
        switch (wave) {
            case EWave::Sine:
                if (ring == 0) return std::sin(kTurn * phase);
                // The ratio may be large, so this phase can pass several whole cycles at once,
                // more than Wrap takes off.
                ringPhase = std::fmod(ringPhase + step * ringRatio, 1.0f);
                return std::sin(kTurn * phase + ring * std::sin(kTurn * ringPhase));
            // The quarter turn makes it start at 0 and rise, as the sine does.
            case EWave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
            case EWave::Saw: return Saw(phase, step);
            // Two saws half a cycle apart differ by a constant: -1 in the first half and 1 in the
            // second. Both edges come out already softened.
            case EWave::Square: return Saw(phase, step) - Saw(Wrap(phase + 0.5f), step);
            case EWave::Noise: return dice.Between(-1, 1);
            case EWave::Crackle: return NextCrackle(step);
            case EWave::String: return NextOfString();
        }
        return 0;
    }

private:
    /// Pops of noise, as many a second as the note has hertz.
    float NextCrackle(float step) {
        // A step is also the chance of a pop at this sample: 0.01 gives about 320 pops a second.
        // Between pops the level halves in some 27 samples.
        held = dice.Between(0, 1) < step ? dice.Between(0.4f, 2) : held * 0.975f;
        return held * dice.Between(-1, 1);
    }

    void Pluck(float hertz) {
        // Averaging two samples delays by half of one; an all-pass supplies the rest, or high notes would be off key.
        const float period = std::max(kSampleRate / hertz - 0.5f, 3.0f);
        string.resize(static_cast<size_t>(period - 0.5f));
        const float rest = period - static_cast<float>(string.size());
        allPass = (1 - rest) / (1 + rest);
        for (size_t i = 0; i < string.size(); ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(string.size());
            string[i] = 0.8f * (2 * along - 1) + dice.Between(-0.3f, 0.3f);
        }
    }

    float NextOfString() {
        const float sample = string[position];
        const float averaged = (sample + held) / 2 * kStringKeeps;
        // The averaging wears down high overtones faster than low ones, as on a real string.
        // `passedIn` and `passedOut` must still hold the values of the sample before, so they are
        // replaced only here and after.
        passedOut = allPass * (averaged - passedOut) + passedIn;
        passedIn = averaged;
        held = sample;
        // Written back where it was read, the sample comes round again one string length later.
        string[position] = passedOut;
        position = (position + 1) % string.size();
        return sample;
    }

    EWave wave;
    float detune;
    Dice dice;
    float phase;
    float ringPhase = 0;
    // The current level of a crackle, or the sample before this one of a string.
    float held = 0;
    Signal string;
    size_t position = 0;
    float allPass = 0;
    float passedIn = 0;
    float passedOut = 0;
};

/// A note while it sounds.
class Sounding {
public:
    Sounding(const Tone& tone, float hertz, float seconds, int seed) : tone(tone), hertz(hertz), seconds(seconds) {
        oscillators.emplace_back(tone.wave, hertz, 1, seed);
        if (tone.chorus <= 0) return;
        oscillators.emplace_back(tone.wave, hertz, std::exp2(tone.chorus / 1200), seed + 1);
        // The lower copy lies only 0.8 as far away, so the two do not beat evenly against the
        // middle one. The seeds used, up to seed + 2, stay within the kSeedsPerTone that the
        // caller steps by.
        oscillators.emplace_back(tone.wave, hertz, std::exp2(-tone.chorus * 0.8f / 1200), seed + 2);
    }

    /// Moves everything on to `time`, the end of the next block.
    void Advance(float time) {
        // Beyond 1 the curves stay at their last point, so they hold through the release.
        const float t = time / (tone.sweep > 0 ? tone.sweep : seconds);
        const float vibrato = tone.vibrato.depth * std::sin(kTurn * tone.vibrato.hertz * time);
        step = hertz * std::exp2((tone.bend.At(t) + vibrato) / 12) / kSampleRate;
        ring = tone.ring.At(t);
        // An absent curve reads as 0, which would mean 1 Hz here, so each filter is tuned and used
        // only if its curve has points.
        if (tone.lowpass) low.Tune(std::exp2(tone.lowpass.At(t)), tone.resonance);
        if (tone.highpass) high.Tune(std::exp2(tone.highpass.At(t)), 0.7f);
        if (tone.bandpass) band.Tune(std::exp2(tone.bandpass.At(t)), tone.resonance);
        for (size_t i = 0; i < tone.formants.size(); ++i) mouth[i].Tune(tone.formants[i].At(t), kFormantResonance);
        // The level moves in a straight line to its target at the end of the block, which avoids a
        // click at each block. With an attack of 0.002 s, the first block ends at 0.0005 s and a
        // quarter of full level, so each of its 16 samples adds 1/64.
        levelStep = (Envelope(time) * (tone.swell ? tone.swell.At(t) : 1) * tone.gain - level) / kBlock;
    }

    float Next() {
        float sample = 0;
        for (Oscillator& oscillator : oscillators) sample += oscillator.Next(step, ring, tone.ringRatio);
        if (tone.chorus > 0) sample *= 0.5f;
        if (!tone.formants.empty()) sample = Speak(sample);
        // The filters come after the drive so that they also shape the overtones it adds.
        if (tone.drive > 0) sample = std::tanh(sample * tone.drive);
        if (tone.bandpass) sample = band.Split(sample).middle;
        if (tone.lowpass) sample = low.Split(sample).low;
        if (tone.highpass) sample = high.Split(sample).high;
        level += levelStep;
        return sample * level;
    }

private:
    float Envelope(float time) const {
        const float rise = std::min(time / tone.attack, 1.0f);
        const float sincePeak = std::max(time - tone.attack, 0.0f);
        const float fall = tone.decay > 0 ? std::lerp(tone.sustain, 1.0f, std::exp(-sincePeak / tone.decay)) : 1;
        // This stays 1 until the note's length is over, then falls to 0 across the release. It is
        // squared below, so half way through the release a quarter of the level is left.
        const float left = std::clamp(1 - (time - seconds) / tone.release, 0.0f, 1.0f);
        // The swing goes down from full level: a depth of 0.4 moves between 1 and 0.6, starting at
        // 1.
        const float tremolo = 1 - tone.tremolo.depth * (1 - std::cos(kTurn * tone.tremolo.hertz * time)) / 2;
        return rise * fall * left * left * tremolo;
    }

    float Speak(float breath) {
        float sum = 0;
        for (size_t i = 0; i < mouth.size(); ++i) sum += mouth[i].Split(breath).middle * kFormantGains[i];
        return sum * 3;
    }

    // Held by reference, so the tone must outlive the note; in Tone::Play it is the tone being
    // played.
    const Tone& tone;
    float hertz;
    float seconds;
    std::vector<Oscillator> oscillators;
    Filter low;
    Filter high;
    Filter band;
    std::array<Filter, kFormantGains.size()> mouth;
    float step = 0;
    float ring = 0;
    float level = 0;
    float levelStep = 0;
};

}  // namespace

float Curve::At(float t) const {
    if (points.empty()) return 0;
    const float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto before = static_cast<size_t>(position);
    // With three points, t = 0.75 is position 1.5, half way between the second and the third. At t
    // = 1 there is no point after the last, so the index is held there.
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], position - std::floor(position));
}

Tone::Tone(const Value& recipe) {
    recipe.Allow({"wave",    "gain",   "ratio",   "chorus",  "drive",   "attack",   "decay",    "sustain",
                  "release", "sweep",  "swell",   "bend",    "lowpass", "highpass", "bandpass", "resonance",
                  "vowels",  "throat", "vibrato", "tremolo", "ring",    "ringRatio"});
    wave = ReadWave(recipe["wave"]);
    gain = ReadPositive(recipe, "gain", 1);
    ratio = ReadPositive(recipe, "ratio", 1);
    chorus = ReadPositive(recipe, "chorus", 0);
    drive = ReadPositive(recipe, "drive", 0);
    attack = ReadPositive(recipe, "attack", kShortestFade);
    decay = ReadPositive(recipe, "decay", 0);
    // This counts only along with a decay; without one, Envelope holds the full level.
    sustain = ReadPositive(recipe, "sustain", 0);
    release = ReadPositive(recipe, "release", 0.04f);
    sweep = ReadPositive(recipe, "sweep", 0);
    swell = ReadCurve(recipe, "swell");
    bend = ReadCurve(recipe, "bend");
    lowpass = ReadCutoff(recipe, "lowpass");
    highpass = ReadCutoff(recipe, "highpass");
    bandpass = ReadCutoff(recipe, "bandpass");
    resonance = ReadPositive(recipe, "resonance", 0.8f);
    if (const auto vowels = recipe.Find("vowels")) formants = ReadFormants(*vowels, ReadPositive(recipe, "throat", 1));
    vibrato = ReadWobble(recipe, "vibrato");
    tremolo = ReadWobble(recipe, "tremolo");
    ring = ReadCurve(recipe, "ring");
    ringRatio = ReadPositive(recipe, "ringRatio", 1);
}

void Tone::Play(float hertz, float seconds, int seed, Signal& signal) const {
    // Rounded up to whole blocks, with at least one. The last block ends after the release, so its
    // target level is 0 and the note closes in silence. For 0.5 s and a release of 0.04 s, 17280
    // samples become 17296.
    const size_t length = (ToSamples(seconds + release) / kBlock + 1) * kBlock;
    // The signal only grows, so the longer tail of a tone added earlier is kept.
    signal.resize(std::max(signal.size(), length));
    Sounding note(*this, hertz * ratio, seconds, seed);
    for (size_t start = 0; start < length; start += kBlock) {
        note.Advance(static_cast<float>(start + kBlock) / kSampleRate);
        for (size_t i = start; i < start + kBlock; ++i) signal[i] += note.Next();
    }
}

}  // namespace Bake
