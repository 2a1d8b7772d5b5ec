/// Sounds made on the spot, for tests.
#pragma once

#include <string>

/// The bytes of a 16-bit mono WAV file that holds a sine at half of full scale.
std::string ToneWav(float seconds, float hertz = 441, int sampleRate = 44100);

/// A sine at half of full scale in any of the sample formats of WAV files: `bits` of 8, 16, 24 or 32, and for 32 bits
/// floats if asked, in each of `channels` alike.
std::string ToneWavAs(float seconds, int bits, bool floats, int channels, int sampleRate = 8000, float hertz = 441);
