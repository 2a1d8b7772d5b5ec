/*
 * Renders a sound recipe to a finished .wav. Performance gathers the recipe's layers, score and
 * mix; Record plays the tracks into the mix and then treats the mix as a whole. For each track,
 * Play asks the score for notes, has Synthesise build each one from the instrument's tones, and
 * adds it with its echoes. The running seed is shared by all tracks, so the noise a tone gets
 * depends on how many were synthesised before it.
 */
#include "bake/sound/Sound.h"

#include "bake/sound/Mix.h"
#include "bake/sound/Score.h"
#include "bake/sound/Tone.h"

namespace Bake {
namespace {

constexpr int kEchoes = 3;
// Applied again for each echo, so the three sound at 0.35, 0.1225 and about 0.043 of the note's
// gain.
constexpr float kEchoKeeps = 0.35f;
constexpr float kLongestRoomSeconds = 10;
/// Far enough apart that the copies within one tone never share their noise with another's.
constexpr int kSeedsPerTone = 4;

float ToHertz(int pitch) {
    // Pitch 69 is 440 Hz, and 12 semitones double it: 81 gives 880 Hz.
    return 440 * std::exp2(static_cast<float>(pitch - 69) / 12);
}

class Performance {
public:
    Performance(const Value& recipe, RecipeBook& book)
        : recipe(recipe), layers(book.Layers(recipe)), score(layers), mix(score.Beats() > 0) {
        for (const Value& layer : layers) {
            layer.Allow({"type", "about", "include", "instruments", "tempo", "meter", "chords", "tracks", "room",
                         "loop", "loudness", "seed"});
        }
        // Neighbouring seeds start 10000 apart, room for 2500 tones before one runs into the noise
        // of the next.
        if (const auto given = Setting("seed")) seed = given->Integer(0, 9999) * 10000;
    }

    std::string Record() {
        for (const Value& layer : layers) {
            // Tracks of all layers sound together; one layer's tracks do not replace another's.
            if (!layer.Find("tracks")) continue;
            for (const Value& track : layer["tracks"].Items()) Play(track);
        }
        if (const auto room = Setting("room")) mix.Reverberate(Within(*room, 0.05f, kLongestRoomSeconds));
        mix.RemoveRumble();
        const double loopSeconds = LoopSeconds();
        loopSeconds > 0 ? mix.CloseLoop(ToSamples(loopSeconds)) : mix.TrimEnd();

        const auto loudness = Setting("loudness");
        // Loudness comes last, since the room, the rumble filter and the loop or trim before it
        // work on the sound that is measured.
        if (!mix.SetLoudness(Within(loudness ? *loudness : recipe["loudness"], -60, -6)))
            recipe.Fail("the sound is silent");
        return mix.ToWav();
    }

private:
    std::optional<Value> Setting(std::string_view key) const { return FindInLayers(layers, key); }

    static float Within(const Value& value, float least, float most) {
        if (value.Number() < least || value.Number() > most) value.Fail("out of range");
        return value.Number();
    }

    /// Music always loops; 0 for a sound that does not.
    double LoopSeconds() const {
        const auto loop = Setting("loop");
        // "loop" is in beats, like the length of the chords that it overrides: 8 beats at a tempo
        // of 120 make 4 seconds.
        return score.Seconds(loop ? Within(*loop, 0.1f, 1024) : score.Beats());
    }

    /// An instrument's name, a tone, or a list of tones.
    std::vector<Tone> ReadInstrument(const Value& choice) const {
        const Value instrument = choice.IsText() ? FindInstrument(choice) : choice;
        std::vector<Tone> tones;
        for (const Value& tone : instrument.IsList() ? instrument.Items(1) : std::vector{instrument}) {
            tones.emplace_back(tone);
        }
        return tones;
    }

    Value FindInstrument(const Value& name) const {
        // Searched from the back, so a later layer's instrument hides an earlier one of the same
        // name.
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            const auto instruments = layer->Find("instruments");
            if (const auto found = instruments ? instruments->Find(name.Text()) : std::nullopt) return *found;
        }
        name.Fail("there is no such instrument");
    }

    void Play(const Value& track) {
        track.Allow({"name", "play", "notes", "at", "bars", "step", "from", "transpose", "gain", "pan", "wet", "echo"});
        const std::vector<Tone> instrument = ReadInstrument(track["play"]);
        const float pan = track.Find("pan") ? Within(track["pan"], -1, 1) : 0;
        const float wet = track.Number("wet", 0.2f);
        const double echoBeats = track.Find("echo") ? Within(track["echo"], 0.01f, 16) : 0;

        // Music repeats a few notes many times, so each is synthesised once.
        std::map<std::pair<int, double>, Signal> takes;
        for (const Note& note : score.Notes(track)) {
            // Strength is left out of the key because it only changes the gain. A new entry is an
            // empty signal, which marks a take still to be made; Tone::Play leaves at least one
            // block in it.
            Signal& take = takes[{note.pitch, note.length}];
            if (take.empty()) take = Synthesise(instrument, note);

            float gain = track.Number("gain", 1) * note.strength;
            mix.Add(take, ToSamples(score.Seconds(note.start)), gain, pan, wet);
            for (int echo = 1; echoBeats > 0 && echo <= kEchoes; ++echo) {
                gain *= kEchoKeeps;
                // Odd echoes land on the opposite side: a note at beat 4 with an echo of 0.5 is
                // heard again at 4.5, 5 and 5.5, mirrored, in place, mirrored.
                mix.Add(take, ToSamples(score.Seconds(note.start + echo * echoBeats)), gain, echo % 2 ? -pan : pan,
                        wet);
            }
        }
    }

    Signal Synthesise(const std::vector<Tone>& instrument, const Note& note) {
        Signal signal;
        const auto seconds = static_cast<float>(score.Seconds(note.length));
        // The tones are summed into one signal from its first sample. The seed moves on before
        // each, so no two tones start from the same one.
        for (const Tone& tone : instrument) tone.Play(ToHertz(note.pitch), seconds, seed += kSeedsPerTone, signal);
        return signal;
    }

    // The order of these fields matters: the score is built from the layers, and the mix from the
    // score.
    Value recipe;
    std::vector<Value> layers;
    Score score;
    Mix mix;
    int seed = 0;
};

}  // namespace

std::string BakeSound(const Value& recipe, RecipeBook& book) {
    return Performance(recipe, book).Record();
}

}  // namespace Bake
