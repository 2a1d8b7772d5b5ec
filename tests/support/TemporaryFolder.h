/// An empty folder that is removed with all that it has come to hold.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }

    /// Makes the folders on the way. Returns the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const {
        const auto file = std::filesystem::path(path) / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::string path = std::filesystem::temp_directory_path() / "dawnway-XXXXXX";
};
