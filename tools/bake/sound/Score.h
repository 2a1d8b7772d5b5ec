// The notation of recipes: "A4:2 C5 . E5 |" for tunes, "1 3 5" and "*" for figures that follow the chords.
#pragma once

#include <vector>

#include "bake/core/Recipe.h"

namespace Bake {

struct Note {
    /// Both in beats.
    double start = 0;
    double length = 0;
    /// In semitones; 60 is middle C.
    int pitch = 0;
    float strength = 1;
};

class Score {
public:
    /// Reads "tempo", "meter" and "chords".
    explicit Score(const std::vector<Value>& layers);

    double Seconds(double beats) const { return beats * 60 / tempo; }
    /// One bar for each chord.
    double Beats() const { return meter * static_cast<double>(chords.size()); }
    std::vector<Note> Notes(const Value& track) const;

private:
    struct Chord {
        /// From 0 for C to 11.
        int root = 0;
        int third = 4;
        int seventh = 10;
        bool hasSeventh = false;
    };

    static Chord ReadChord(std::string_view name, const Value& source);
    /// Plays the track's notes once from `start`, leaving out those from `end` on; gives the beat after the last.
    double PlayOnce(const Value& track, double start, double end, std::vector<Note>& notes) const;
    std::vector<int> Pitches(std::string_view name, double beat, const Value& track) const;

    double tempo = 60;
    int meter = 4;
    std::vector<Chord> chords;
};

}  // namespace Bake
