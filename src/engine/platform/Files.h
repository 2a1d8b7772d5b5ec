/// Whole files, and the player's data folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

constexpr std::size_t kLargestRead = std::size_t{256} << 20;

/// Nothing for a file that is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = kLargestRead);

/// What `ReadBeneath` found.
struct FileBeneath {
    enum class EFound { Read, Missing, Outside, TooLarge, Unreadable };

    EFound found = EFound::Missing;
    std::string bytes;
};

/// For a path that a file's own text names, relative to `folder`: it is read only when every step of it, each link on
/// the way followed, stays beneath the folder, and from the very file that was found so, however the folders change
/// meanwhile. A link is followed only when it is relative. A path that leads out is refused whether or not anything
/// is at its end, which is not told. Unreadable covers not a plain file, and a path that holds a NUL.
FileBeneath ReadBeneath(const std::string& folder, std::string_view path, std::size_t maxBytes = kLargestRead);

namespace Detail {

/// The same by opening one step at a time, as `ReadBeneath` does where the kernel cannot keep a path beneath a folder.
FileBeneath ReadBeneathStepByStep(const std::string& folder, std::string_view path,
                                  std::size_t maxBytes = kLargestRead);

}  // namespace Detail

/// Whenever the program dies, the path holds the whole old file or the whole new one. The file is its owner's alone.
/// Throws `std::system_error`.
void ReplaceAtomically(const std::string& path, std::string_view bytes);

bool Exists(const std::string& path);
/// Moves a file that could not be read out of the way of the next write, to `path.damaged`, or `path.damaged-2` and
/// so on when that is taken, so that every damaged copy is kept for whoever mends it. The new path, or none when the
/// file could not be moved.
std::optional<std::string> SetAside(const std::string& path);
/// False when the file is still there.
bool Delete(const std::string& path);
/// With its parents; the folder itself is its owner's alone. False when it cannot be made.
bool MakePrivateFolder(const std::string& path);

/// `name` in the running application's data folder.
std::string InDataFolder(std::string_view name);
/// `name` under $XDG_DATA_HOME, or under ~/.local/share.
std::string InUserDataHome(std::string_view name);
/// Where the running program lies.
std::string ProgramFolder();

}  // namespace Engine::Files
