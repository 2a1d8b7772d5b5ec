/// JPEG through libjpeg itself, which lets a read be watched scan by scan: a progressive file can hold thousands of
/// passes over a large picture in a few hundred kilobytes.
#pragma once

#include "engine/render/PictureFile.h"

namespace Engine::PictureFile::JpegReader {

std::optional<Header> ReadHeader(std::string_view file, std::string& refusal);
/// Scaled while it is decoded, to the least of libjpeg's scales at which it still covers `fitted`.
Decoded Decode(std::string_view file, glm::ivec2 fitted, const std::atomic<bool>& stop);

}  // namespace Engine::PictureFile::JpegReader
