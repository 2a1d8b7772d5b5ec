/*
 * Reads whole files and creates folders and files that only their owner can use, reporting
 * failures as `std::system_error` with the path.
 */
#include "server/common/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace Server {
namespace {

// Takes the cause from `errno`, so call it right after the failure. `IsDiskFull` recognises a full
// disk by this code.
[[noreturn]] void Fail(const std::string& action, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), "cannot " + action + " " + path.string());
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) Fail("read", path);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

// Works from the top down: for "/a/b/c" with only "/a" present, it makes "b", then "c". EEXIST is
// accepted because another process may have made the folder since the check.
void MakePrivateFolders(const std::filesystem::path& path) {
    if (path.empty() || std::filesystem::is_directory(path)) return;
    MakePrivateFolders(path.parent_path());
    if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create", path);
}

void TouchPrivateFile(const std::filesystem::path& path) {
    // Never opens a file that exists: closing it would drop the locks that this process holds on it.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) {
        close(file);
    } else if (errno != EEXIST) {
        Fail("create", path);
    }
}

// The file is created first with private permissions, which a stream cannot set. Flushing brings
// write errors out here.
void WritePrivateFile(const std::filesystem::path& path, std::string_view text) {
    TouchPrivateFile(path);
    std::ofstream file(path, std::ios::binary);
    if (!(file << text << std::flush)) Fail("write", path);
}

}  // namespace Server
