#include "engine/platform/Files.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/ScopeGuard.h"
#include "engine/core/Text.h"
#include "engine/platform/Descriptor.h"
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

using EFound = FileBeneath::EFound;

/// As the kernel allows.
constexpr int kMostLinks = 40;
/// Reading, not writing; no terminal taken over, and no wait for a pipe's writer.
constexpr int kReading = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

FileBeneath Failed(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return {EFound::Missing};
        case EXDEV: return {EFound::Outside};
        default: return {EFound::Unreadable};
    }
}

/// From the descriptor that was opened, so that it is the file that was checked.
FileBeneath ReadOpened(const Descriptor& file, std::size_t maxBytes) {
    struct stat status{};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return {EFound::Unreadable};
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return {EFound::TooLarge};
    FileBeneath read{EFound::Read, std::string(static_cast<std::size_t>(status.st_size), '\0')};
    std::size_t filled = 0;
    // To its end, which may have moved since.
    for (;;) {
        char past = 0;
        const bool full = filled == read.bytes.size();
        const ssize_t got =
            full ? ::read(file, &past, 1) : ::read(file, &read.bytes[filled], read.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {EFound::Unreadable};
        if (got == 0) break;
        if (full) {
            if (filled == maxBytes) return {EFound::TooLarge};
            read.bytes.push_back(past);
        }
        filled += static_cast<std::size_t>(got);
    }
    read.bytes.resize(filled);
    return read;
}

/// The steps of a path, without the empty ones and ".", in reverse so that the next is at the back.
void PushSteps(std::string_view path, std::vector<std::string>& steps) {
    std::vector<std::string> split = Text::Split(path, '/');
    for (auto step = split.rbegin(); step != split.rend(); ++step) {
        if (!step->empty() && *step != ".") steps.push_back(std::move(*step));
    }
}

/// One step at a time from the open folder, none of them following a link: a link's own text takes its place, and
/// ".." returns to the folder that the walk came from, never above the first.
FileBeneath WalkBeneath(Descriptor root, std::string_view path, std::size_t maxBytes) {
    std::vector<Descriptor> folders;
    folders.push_back(std::move(root));
    std::vector<std::string> steps;
    PushSteps(path, steps);
    int links = 0;
    while (!steps.empty()) {
        const std::string step = std::move(steps.back());
        steps.pop_back();
        if (step == "..") {
            if (folders.size() == 1) return {EFound::Outside};
            folders.pop_back();
            continue;
        }
        const bool last = steps.empty();
        Descriptor opened(
            openat(folders.back(), step.c_str(), (last ? kReading : O_RDONLY | O_CLOEXEC | O_DIRECTORY) | O_NOFOLLOW));
        if (opened >= 0) {
            if (last) return ReadOpened(opened, maxBytes);
            folders.push_back(std::move(opened));
            continue;
        }
        const int error = errno;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlinkat(folders.back(), step.c_str(), target.data(), target.size());
        if (length < 0) return Failed(error);
        target.resize(static_cast<std::size_t>(length));
        if (target.starts_with('/')) return {EFound::Outside};
        if (++links > kMostLinks) return {EFound::Unreadable};
        PushSteps(target, steps);
    }
    // The path named a folder.
    return {folders.size() == 1 ? EFound::Outside : EFound::Unreadable};
}

/// The kernel's own walk, which refuses every step out of the folder, by ".." or by a link, as it happens. Nothing
/// where the kernel lacks it, or a sandbox forbids it.
std::optional<FileBeneath> OpenBeneath(const Descriptor& root, const std::string& path, std::size_t maxBytes) {
    open_how how{.flags = kReading, .mode = 0, .resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS};
    const Descriptor opened(
        static_cast<int>(syscall(SYS_openat2, static_cast<int>(root), path.c_str(), &how, sizeof how)));
    if (opened >= 0) return ReadOpened(opened, maxBytes);
    if (errno == ENOSYS || errno == EPERM) return std::nullopt;
    return Failed(errno);
}

/// Nothing where the path cannot name a file beneath a folder whatever lies there.
std::optional<FileBeneath> RefusalOf(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return FileBeneath{EFound::Unreadable};
    if (path.empty() || path.starts_with('/')) return FileBeneath{EFound::Outside};
    return std::nullopt;
}

FileBeneath ReadBeneath(const std::string& folder, std::string_view path, std::size_t maxBytes, bool byKernel) {
    if (std::optional<FileBeneath> refusal = RefusalOf(path)) return std::move(*refusal);
    // The folder's own path may pass through links.
    Descriptor root(open(folder.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY));
    if (root < 0) return {EFound::Missing};
    if (byKernel) {
        if (std::optional<FileBeneath> read = OpenBeneath(root, std::string(path), maxBytes)) return std::move(*read);
    }
    return WalkBeneath(std::move(root), path, maxBytes);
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
    return ReadBeneath(folder, path, maxBytes, true);
}

FileBeneath Detail::ReadBeneathStepByStep(const std::string& folder, std::string_view path, std::size_t maxBytes) {
    return ReadBeneath(folder, path, maxBytes, false);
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
