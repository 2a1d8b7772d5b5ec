// Reading whole files, and making files and folders that only their owner can open. All throw on failure.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Server {

std::string ReadFile(const std::filesystem::path& path);

/// Folders that exist keep their rights.
void MakePrivateFolders(const std::filesystem::path& path);
/// Creates the file, empty, when it is missing.
void TouchPrivateFile(const std::filesystem::path& path);
void WritePrivateFile(const std::filesystem::path& path, std::string_view text);

}  // namespace Server
