/// Opens the files that a model names by URI, beneath its own folder alone, and decodes the data URIs that the parser
/// hands over as if they were files. The first problem met is kept, since the parser only warns of a missing picture.
#pragma once

#include <tiny_gltf.h>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class GlbNeighbours {
public:
    explicit GlbNeighbours(std::string folder) : folder(std::move(folder)) {}

    tinygltf::FsCallbacks Callbacks();

    /// Shows the bytes that cannot be printed, a NUL above all, as %XX, so that a message is never cut short.
    static std::string Shown(std::string_view text);

    std::optional<std::string> problem;

private:
    static std::string AsItStands(const std::string& uri, void*) { return uri; }
    /// Whether a file is there is found out as it is read, where a refusal can give its reason.
    static bool Exists(const std::string&, void*) { return true; }
    static bool Read(std::vector<unsigned char>* bytes, std::string* error, const std::string& uri, void* self);

    std::optional<std::string> DataOf(std::string_view uri);
    std::optional<std::string> FileAt(const std::string& uri);
    std::nullopt_t Refuse(std::string problem);

    std::string folder;
};

}  // namespace Engine
