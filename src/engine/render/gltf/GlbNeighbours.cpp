#include "engine/render/gltf/GlbNeighbours.h"

#include <fmt/format.h>
#include <sodium.h>

#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/render/gltf/GlbFile.h"

namespace Engine {
namespace {

/// Refused by their text alone, wherever they would lead.
std::optional<std::string_view> RefusalOf(std::string_view uri) {
    if (uri.starts_with('/') || uri.starts_with('\\')) return "is an absolute path";
    const std::size_t colon = uri.find(':');
    if (colon != std::string_view::npos && colon < uri.find_first_of("/\\")) return "names a scheme";
    if (uri.find('\0') != std::string_view::npos) return "holds a NUL";
    for (const std::string& step : Text::Split(uri, '/')) {
        for (const std::string& name : Text::Split(step, '\\')) {
            if (name == "..") return "leads out of the folder";
        }
    }
    return std::nullopt;
}

std::string Outside(std::string_view uri, std::string_view refusal) {
    return fmt::format("the URI \"{}\" {}: a model's files must lie in its own folder", GlbNeighbours::Shown(uri),
                       refusal);
}

/// A URI that names a file with more after it is refused for that, rather than as missing.
std::optional<std::string> QueryOrFragmentOf(std::string_view uri) {
    const std::size_t mark = uri.find_first_of("?#");
    if (mark == std::string_view::npos) return std::nullopt;
    return fmt::format("the URI \"{}\" has a {} (\"{}\"), which no file of a model has", GlbNeighbours::Shown(uri),
                       uri[mark] == '?' ? "query" : "fragment", GlbNeighbours::Shown(uri.substr(mark)));
}

}  // namespace

tinygltf::FsCallbacks GlbNeighbours::Callbacks() {
    return {.FileExists = &Exists, .ExpandFilePath = &AsItStands, .ReadWholeFile = &Read, .user_data = this};
}

std::string GlbNeighbours::Shown(std::string_view text) {
    std::string shown;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        shown += code < 0x20 || code == 0x7F ? fmt::format("%{:02X}", code) : std::string(1, byte);
    }
    return Text::Sanitized(shown);
}

bool GlbNeighbours::Read(std::vector<unsigned char>* bytes, std::string* error, const std::string& uri, void* self) {
    auto& neighbours = *static_cast<GlbNeighbours*>(self);
    const std::optional<std::string> read = uri.starts_with("data:") ? neighbours.DataOf(uri) : neighbours.FileAt(uri);
    if (!read) {
        *error = "cannot be read";
        return false;
    }
    bytes->assign(read->begin(), read->end());
    return true;
}

/// The parser decodes the types of data that it knows, and hands the others over as if they were files: such as
/// "application/gltf-buffer", and pictures in any format, which are checked as they are drawn.
std::optional<std::string> GlbNeighbours::DataOf(std::string_view uri) {
    constexpr std::string_view kBase64 = ";base64,";
    const std::size_t start = uri.find(kBase64);
    if (start == std::string_view::npos || start > uri.find(',')) {
        return Refuse("a data URI is not in base64, which is the only encoding read");
    }
    // It has been URL-decoded on the way, as a file's name would be, which turned each "+" into a space. Base64 has no
    // spaces, so each one was a "+".
    std::string text(uri.substr(start + kBase64.size()));
    std::ranges::replace(text, ' ', '+');
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return Refuse("a data URI is not in base64, which is the only encoding read");
    }
    bytes.resize(length);
    return bytes;
}

std::optional<std::string> GlbNeighbours::FileAt(const std::string& uri) {
    if (const std::optional<std::string_view> refusal = RefusalOf(uri)) return Refuse(Outside(uri, *refusal));
    if (std::optional<std::string> refusal = QueryOrFragmentOf(uri)) return Refuse(std::move(*refusal));
    Files::FileBeneath file = Files::ReadBeneath(folder, uri, GlbBudget::kMostBytes);
    switch (file.found) {
        case Files::FileBeneath::EFound::Read: return std::move(file.bytes);
        case Files::FileBeneath::EFound::Outside: return Refuse(Outside(uri, "leads out of the folder"));
        case Files::FileBeneath::EFound::Missing:
            return Refuse(fmt::format("the file \"{}\" that it names is missing", Shown(uri)));
        case Files::FileBeneath::EFound::TooLarge:
            return Refuse(fmt::format("the file \"{}\" that it names is larger than the {} MB that one model may have",
                                      Shown(uri), GlbBudget::kMostBytes >> 20));
        case Files::FileBeneath::EFound::Unreadable: break;
    }
    return Refuse(fmt::format("the file \"{}\" that it names cannot be read", Shown(uri)));
}

std::nullopt_t GlbNeighbours::Refuse(std::string why) {
    if (!problem) problem = std::move(why);
    return std::nullopt;
}

}  // namespace Engine
