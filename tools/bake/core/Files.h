// Whole files in and out, and fingerprints of their contents.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Makes the folders on the way, and never leaves half a file under the final name. Throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// A short text that changes when the bytes do.
std::string Fingerprint(std::string_view bytes);

}  // namespace Bake
