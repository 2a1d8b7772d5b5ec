// Where notes are added up, given a room to sound in, brought to their loudness and written out.
#pragma once

#include <string>

#include "bake/sound/Signal.h"

namespace Bake {

class Mix {
public:
    explicit Mix(bool stereo) : channels(stereo ? 2 : 1) {}

    /// `pan` runs from -1 (left) to 1; `wet` is the share that the room also hears.
    void Add(const Signal& note, size_t start, float gain, float pan, float wet);
    /// The room rings for `seconds`.
    void Reverberate(float seconds);
    /// Takes out what is too deep to hear, which would only use up headroom.
    void RemoveRumble();

    /// Lays whatever rings on past `length` over the start, so that the end leads into it.
    void CloseLoop(size_t length);
    /// Cuts off the tail where it is no longer heard.
    void TrimEnd();
    /// Scales the loudest tenth of a second to this many decibels of full scale, and rounds off peaks above the
    /// ceiling. False if there is only silence.
    bool SetLoudness(float decibels);

    std::string ToWav() const;

private:
    void Resize(size_t length);

    std::vector<Signal> channels;
    Signal room;
};

}  // namespace Bake
