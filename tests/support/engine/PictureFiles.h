/// PNG, JPEG and WebP files written on the spot, for tests and benchmarks: no picture is kept in the repository.
#pragma once

#include <string>

#include "engine/render/Pixels.h"

namespace PictureFiles {

/// One colour all over, as 0xRRGGBBAA.
Engine::Pixels Plain(int width, int height, std::uint32_t rgba);
/// The left half one colour and the right half another.
Engine::Pixels Halves(int width, int height, std::uint32_t left, std::uint32_t right);

std::string Png(const Engine::Pixels& pixels);
/// A PNG that declares this size, with a few bytes of broken data after its header: for what is refused before a
/// picture is decoded, and for a picture that turns out corrupt when it is.
std::string PngHeader(int width, int height);

/// A progressive JPEG in this many scans, at least four: every colour's mean, then each colour's detail, with the first
/// colour's detail sent again as often as it takes. A hostile file may hold thousands of such passes.
std::string ProgressiveJpeg(const Engine::Pixels& pixels, int scans);
std::string LosslessWebp(const Engine::Pixels& pixels);

}  // namespace PictureFiles
