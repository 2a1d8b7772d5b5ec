/// The queue file, which carries unsent events from one run to the next. No failure of the disk reaches a caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class AnalyticsStorage {
public:
    static std::string Path();

    /// None when the file is missing, unreadable, or far larger than any that the game writes.
    static std::optional<std::string> Read();
    /// The text to restore the queue from. A file that is no queue file of this version would be replaced by the next
    /// write, so it is moved aside beside its old place and logged, and nothing of it is restored.
    static std::string ReadOrSetAside();
    /// A kill at any moment leaves the whole old file or the whole new one. An empty text deletes the file.
    static void Write(std::string_view json);
    static void Clear();
};
