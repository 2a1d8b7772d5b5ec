#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/ScopeGuard.h"
#include "engine/scene/Application.h"

namespace Engine::Files {

namespace fs = std::filesystem;

namespace {

void Check(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "Cannot write " + path);
}

void WriteThrough(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    Check(file >= 0, path);
    const ScopeGuard closeFile([file] { close(file); });
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        Check(written >= 0 || errno == EINTR, path);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    Check(fsync(file) == 0, path);
}

/// Both real paths.
bool LiesBeneath(const fs::path& path, const fs::path& folder) {
    const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return inFolder == folder.end() && inPath != path.end();
}

}  // namespace

std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

FileBeneath ReadBeneath(const std::string& folder, std::string_view path, std::size_t maxBytes) {
    using EFound = FileBeneath::EFound;
    if (path.find('\0') != std::string_view::npos) return {EFound::Unreadable};
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return {EFound::Missing};
    // Follows the links of the part that exists, and takes the rest as it is written.
    const fs::path real = fs::weakly_canonical(root / path, error);
    if (error) return {EFound::Unreadable};
    if (!LiesBeneath(real, root)) return {EFound::Outside};
    if (!Exists(real)) return {EFound::Missing};
    std::optional<std::string> bytes = Read(real, maxBytes);
    if (!bytes) return {EFound::Unreadable};
    return {EFound::Read, std::move(*bytes)};
}

void ReplaceAtomically(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    Delete(draft);
    const ScopeGuard tidy([&] { Delete(draft); });
    WriteThrough(draft, bytes);
    Check(std::rename(draft.c_str(), path.c_str()) == 0, path);
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

bool Delete(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool MakePrivateFolder(const std::string& path) {
    std::error_code error;
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    return !error;
}

std::string InDataFolder(std::string_view name) {
    return fs::path(Application::Current().Settings().dataFolder) / name;
}

std::string InUserDataHome(std::string_view name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / name;
}

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Engine::Files
