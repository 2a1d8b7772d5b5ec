/// Sounds made on the spot, for tests.
#pragma once

#include <string>

/// The bytes of a 16-bit mono WAV file that holds a sine at half of full scale.
std::string ToneWav(float seconds, float hertz = 441, int sampleRate = 44100);
