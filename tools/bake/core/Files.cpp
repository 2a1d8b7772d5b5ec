/*
 * Reads and writes whole files as raw bytes. A write goes to a draft in the same folder, which
 * then takes the final name in one step.
 */
#include "bake/core/Files.h"

#include <fstream>
#include <sstream>

namespace Bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so the check must come after it to notice a full
    // disk.
    stream.close();
    if (!stream) throw std::runtime_error(path.string() + ": cannot be written");
    std::filesystem::rename(draft, path);
}

std::string Fingerprint(std::string_view bytes) {
    return std::to_string(std::hash<std::string_view>{}(bytes));
}

}  // namespace Bake
