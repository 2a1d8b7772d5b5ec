/*
 * Turns the words of a track into notes timed in beats. The constructor reads tempo, meter and
 * chords once; Notes then lays a track's pattern out over its bars, PlayOnce keeps count of the
 * beat through one pass, and Pitches says what each word sounds. Words that follow the chords are
 * looked up by the beat they fall on, so timing and harmony meet only in that running beat. Text
 * that cannot be read ends in Fail on the value it came from.
 */
#include "bake/sound/Score.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace Bake {
namespace {

// Beats are sums of fractions such as 1/3, so comparisons with bar lines and ends allow for
// rounding by this much.
constexpr double kSlack = 1e-3;
constexpr int kLongestBeats = 1024;
/// What "x" plays: the pitch of noises and drums, which mostly ignore it.
constexpr int kPlainPitch = 45;
constexpr float kSoftStrength = 0.5f;

/// Of a text, or of each text in a list.
std::vector<std::string> Words(const Value& value) {
    std::vector<std::string> words;
    for (const Value& line : value.IsList() ? value.Items() : std::vector{value}) {
        std::istringstream stream(line.Text());
        for (std::string word; stream >> word;) words.push_back(word);
    }
    if (words.empty()) value.Fail("expected at least one note or chord");
    return words;
}

[[noreturn]] void Reject(std::string_view word, const Value& source) {
    source.Fail("cannot read \"" + std::string(word) + "\"");
}

/// Takes a letter, and a sharp or flat if there is one, off the front of `name`.
int TakeLetter(std::string_view& name, const Value& source) {
    // The index in this text is the number of semitones above C, with spaces for the black keys: F
    // is at 5 and A at 9.
    const size_t letter = name.empty() ? name.npos : std::string_view("C D EF G A B").find(name[0]);
    if (letter == name.npos) Reject(name, source);
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    // Cb gives -1 and B# gives 12. Both still work out: Cb4 becomes 59, the same as B3.
    return static_cast<int>(letter) + accidental;
}

int ReadPitch(std::string_view name, const Value& source) {
    std::string_view octave = name;
    const int letter = TakeLetter(octave, source);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') Reject(name, source);
    // C4 is 0 + 12 * 5 = 60 and A4 is 69.
    return letter + 12 * (octave[0] - '0' + 1);
}

double ReadLength(std::string_view text, const Value& source) {
    double length = 0;
    const char* end = text.data() + text.size();
    // A length that does not parse leaves `length` at 0, which the range refuses. The range is
    // negated as a whole so that "nan", for which every comparison is false, is refused too.
    if (std::from_chars(text.data(), end, length).ptr != end || !(length > kSlack && length <= kLongestBeats)) {
        Reject(text, source);
    }
    return length;
}

/// The first pitch from `lowest` up that has the same name as `pitch`.
int FoldAbove(int pitch, int lowest) {
    // The remainder of a negative number is negative, hence the second one. For pitch 0 and lowest
    // 57, -57 % 12 is -9, which becomes 3 and gives 60.
    return lowest + ((pitch - lowest) % 12 + 12) % 12;
}

}  // namespace

Score::Score(const std::vector<Value>& layers) {
    if (const auto given = FindInLayers(layers, "tempo")) tempo = given->Integer(20, 400);
    if (const auto given = FindInLayers(layers, "meter")) meter = given->Integer(1, 16);
    if (const auto given = FindInLayers(layers, "chords")) {
        for (const std::string& name : Words(*given)) chords.push_back(ReadChord(name, *given));
    }
}

Score::Chord Score::ReadChord(std::string_view name, const Value& source) {
    std::string_view kind = name;
    const int root = TakeLetter(kind, source);
    if (kind.empty()) return {root, 4};
    if (kind == "m") return {root, 3};
    if (kind == "sus") return {root, 5};
    if (kind == "7") return {root, 4, 10, true};
    if (kind == "m7") return {root, 3, 10, true};
    if (kind == "maj7") return {root, 4, 11, true};
    Reject(name, source);
}

std::vector<Note> Score::Notes(const Value& track) const {
    std::vector<Note> notes;
    const auto bars = track.Find("bars");
    if (!bars) {
        const double start = track.Number("at", 0);
        if (start < 0 || start > kLongestBeats) track["at"].Fail("out of range");
        PlayOnce(track, start, kLongestBeats, notes);
        return notes;
    }
    const std::vector<Value> ends = bars->Items(2);
    if (ends.size() % 2 != 0) bars->Fail("expected pairs of a first and a last bar");
    const int lastBar = static_cast<int>(chords.size());
    for (size_t i = 0; i < ends.size(); i += 2) {
        // Bars count from 1 and the last is included: in a meter of 4, the pair 3, 4 covers beats
        // 8 to 16.
        const int first = ends[i].Integer(1, lastBar);
        const double end = ends[i + 1].Integer(first, lastBar) * meter;
        // This ends because each pass moves the beat on: steps and lengths are above 0, and
        // PlayOnce refuses a pattern that begins with "|".
        for (double beat = (first - 1) * meter; beat < end - kSlack;) beat = PlayOnce(track, beat, end, notes);
    }
    return notes;
}

double Score::PlayOnce(const Value& track, double start, double end, std::vector<Note>& notes) const {
    const Value source = track["notes"];
    const double step = track.Number("step", 1);
    if (step <= kSlack) track["step"].Fail("expected more than 0");
    const int transpose = track.Integer("transpose", 0, -48, 48);
    double beat = start;
    const std::vector<std::string> words = Words(source);
    for (std::string_view word : words) {
        if (word == "|") {
            const double bars = beat / meter;
            // Bar lines are counted from beat 0, not from `start`. In a meter of 4, a "|" at beat
            // 7.5 is at 1.875 bars and fails as bar 2.
            if (beat == start || std::abs(bars - std::round(bars)) > kSlack) {
                source.Fail("bar " + std::to_string(std::lround(bars)) + " does not add up");
            }
            continue;
        }
        const size_t colon = word.find(':');
        // A length multiplies the step: "A4:2" with a step of 0.5 lasts one beat. The mark for a
        // soft note stands before the colon, as in "A4':2".
        const double length = step * (colon == word.npos ? 1 : ReadLength(word.substr(colon + 1), source));
        word = word.substr(0, colon);
        const bool soft = word.ends_with('\'');
        if (soft) word.remove_suffix(1);
        for (const int pitch : Pitches(word, beat, track)) {
            // Words past the end are still read and counted, so the beat returned is that of the
            // whole pattern. A note that starts before the end keeps its full length.
            if (beat < end - kSlack) notes.push_back({beat, length, pitch + transpose, soft ? kSoftStrength : 1});
        }
        beat += length;
    }
    return beat;
}

std::vector<int> Score::Pitches(std::string_view name, double beat, const Value& track) const {
    const Value source = track["notes"];
    if (name == ".") return {};
    if (name == "x") return {kPlainPitch};
    // Digits and "*" sort before 'A', so they fall through to the chords. An empty name, as in
    // ":2", goes to ReadPitch to be refused.
    if (name.empty() || name[0] >= 'A') return {ReadPitch(name, source)};

    if (chords.empty()) Reject(name, source);
    // The chords repeat when the beat runs past them: with two chords in a meter of 4, beat 9 is
    // in the third bar and takes the first chord.
    const Chord& chord = chords[static_cast<size_t>((beat + kSlack) / meter) % chords.size()];
    const int lowest = ReadPitch(track["from"].Text(), track["from"]);
    if (name == "*") {
        // Kept within one octave, each chord lies close to the one before.
        std::vector pitches{chord.root, chord.root + chord.third, chord.root + 7};
        if (chord.hasSeventh) pitches.push_back(chord.root + chord.seventh);
        // Each pitch is folded by itself, which may turn the chord over: F from A3 gives 65, 57
        // and 60.
        for (int& pitch : pitches) pitch = FoldAbove(pitch, lowest);
        return pitches;
    }
    const std::pair<std::string_view, int> degrees[] = {
        {"1", 0},  {"3", chord.third},       {"5", 7},  {"7", chord.seventh}, {"8", 12},
        {"9", 14}, {"10", 12 + chord.third}, {"12", 19}};
    for (const auto& [degree, semitones] : degrees) {
        // Here just the root is folded and the degree is stacked on it, so figures keep their
        // shape: "5" of F from A3 is 65 + 7 = 72.
        if (degree == name) return {FoldAbove(chord.root, lowest) + semitones};
    }
    Reject(name, source);
}

}  // namespace Bake
