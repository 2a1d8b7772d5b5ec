#include "engine/render/gltf/GlbFile.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/Text.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

constexpr std::size_t kMostElements = 1 << 24;

/// By the name that a refusal gives them.
constexpr std::pair<std::string_view, std::string_view> kCompressions[] = {
    {"KHR_draco_mesh_compression", "Draco"},
    {"EXT_meshopt_compression", "meshopt"},
    {"KHR_meshopt_compression", "meshopt"},
};

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

/// The parser hands an image over without checking that its bytes lie inside the buffer.
bool KeepEncodedImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                      int size, void* content) {
    if (image->bufferView >= 0) {
        const auto& model = *static_cast<const tinygltf::Model*>(content);
        const tinygltf::BufferView& view = GlbFile::At(model.bufferViews, image->bufferView);
        const std::size_t available = GlbFile::At(model.buffers, view.buffer).data.size();
        if (view.byteOffset > available || view.byteLength > available - view.byteOffset) return false;
    }
    image->image.assign(bytes, bytes + size);
    return true;
}

template <class Stored, class Number>
void Unpack(const unsigned char* bytes, std::size_t stride, int width, std::vector<Number>& numbers) {
    for (Number* number = numbers.data(); number != numbers.data() + numbers.size(); bytes += stride) {
        for (int component = 0; component < width; ++component) {
            Stored stored;
            std::memcpy(&stored, bytes + component * sizeof(Stored), sizeof(Stored));
            *number++ = static_cast<Number>(stored);
        }
    }
}

float LargestOf(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return INT8_MAX;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return UINT8_MAX;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return INT16_MAX;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return UINT16_MAX;
        default: return 1;
    }
}

/// Opens the files that a model names by URI, in its own folder alone. The parser asks about a URI once as it stands
/// and once more after "./". The first problem met is kept and thrown, since the parser only warns of a missing
/// picture.
class Neighbours {
public:
    explicit Neighbours(std::string folder) : folder(std::move(folder)) {}

    tinygltf::FsCallbacks Callbacks() {
        return {.FileExists = &Exists, .ExpandFilePath = &AsItStands, .ReadWholeFile = &Read, .user_data = this};
    }

    std::optional<std::string> problem;

private:
    static std::string AsItStands(const std::string& uri, void*) { return uri; }

    static bool Exists(const std::string& uri, void* self) {
        auto& neighbours = *static_cast<Neighbours*>(self);
        // Data is decoded once, when it is read.
        if (uri.starts_with("data:")) return true;
        const std::optional<std::string> path = neighbours.PathOf(uri);
        if (path && Files::Exists(*path)) return true;
        if (path && !neighbours.problem)
            neighbours.problem = fmt::format("the file \"{}\" that it names is missing", uri);
        return false;
    }

    static bool Read(std::vector<unsigned char>* bytes, std::string* error, const std::string& uri, void* self) {
        auto& neighbours = *static_cast<Neighbours*>(self);
        std::optional<std::string> read;
        if (uri.starts_with("data:")) {
            read = neighbours.DataOf(uri);
        } else if (const std::optional<std::string> path = neighbours.PathOf(uri)) {
            read = Files::Read(*path);
        }
        if (!read) {
            *error = "cannot be read";
            return false;
        }
        bytes->assign(read->begin(), read->end());
        return true;
    }

    /// The parser decodes the types of data that it knows, and hands the others over as if they were files: such as
    /// "application/gltf-buffer", and pictures in any format, which are checked as they are drawn.
    std::optional<std::string> DataOf(std::string_view uri) {
        constexpr std::string_view kBase64 = ";base64,";
        const std::size_t start = uri.find(kBase64);
        std::string bytes(uri.size() / 4 * 3 + 3, '\0');
        std::size_t length = 0;
        if (start != std::string_view::npos && start < uri.find(',') + 1 &&
            sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(),
                              uri.data() + start + kBase64.size(), uri.size() - start - kBase64.size(), nullptr,
                              &length, nullptr, sodium_base64_VARIANT_ORIGINAL) == 0) {
            bytes.resize(length);
            return bytes;
        }
        if (!problem) problem = "a data URI is not in base64, which is the only encoding read";
        return std::nullopt;
    }

    /// Where a relative URI leads inside the folder; none for any other, with the reason kept.
    std::optional<std::string> PathOf(const std::string& uri) {
        const std::optional<std::string_view> refusal = RefusalOf(uri);
        if (!refusal) return folder + "/" + uri;
        if (!problem)
            problem = fmt::format("the URI \"{}\" {}: a model's files must lie in its own folder", uri, *refusal);
        return std::nullopt;
    }

    static std::optional<std::string_view> RefusalOf(std::string_view uri) {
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

    std::string folder;
};

bool Lists(const std::vector<std::string>& extensions, std::string_view extension) {
    return std::ranges::find(extensions, extension) != extensions.end();
}

std::string CompressionProblem(std::string_view name, std::string_view extension) {
    return fmt::format("its meshes are compressed with {} ({}), which is not supported", name, extension);
}

}  // namespace

GlbFile::GlbFile(const Source& source) {
    Neighbours neighbours(source.folder);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepEncodedImage, &content);
    parser.SetFsCallbacks(neighbours.Callbacks());
    std::string error;
    std::string warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(source.bytes.data());
    const auto size = static_cast<unsigned>(source.bytes.size());
    // The URIs are handed to the file callbacks as they stand, with no folder before them.
    const bool parsed = source.isText ? parser.LoadASCIIFromString(&content, &error, &warning,
                                                                   reinterpret_cast<const char*>(bytes), size, "")
                                      : parser.LoadBinaryFromMemory(&content, &error, &warning, bytes, size, "");
    // A file that needs a compression that is not read is refused for that reason, whatever else the parser found.
    for (const auto& [extension, name] : kCompressions) {
        if (Lists(content.extensionsRequired, extension)) throw std::runtime_error(CompressionProblem(name, extension));
    }
    if (!parsed) ExplainByCompression();
    if (neighbours.problem) throw std::runtime_error(*neighbours.problem);
    if (!parsed)
        throw std::runtime_error(fmt::format("not a valid {} file: {}", source.isText ? ".gltf" : ".glb", error));
}

void GlbFile::ExplainByCompression() const {
    for (const auto& [extension, name] : kCompressions) {
        if (Lists(content.extensionsUsed, extension)) throw std::runtime_error(CompressionProblem(name, extension));
    }
}

template <class Number>
std::vector<Number> GlbFile::ReadView(int viewIndex, std::size_t offset, std::size_t count, int width,
                                      int componentType) const {
    const int componentBytes = tinygltf::GetComponentSizeInBytes(componentType);
    Require(width > 0 && componentBytes > 0 && count <= kMostElements, "an accessor is malformed");
    if (viewIndex < 0 || count == 0) return std::vector<Number>(count * width);

    const tinygltf::BufferView& view = At(content.bufferViews, viewIndex);
    const std::vector<unsigned char>& buffer = At(content.buffers, view.buffer).data;
    const std::size_t elementBytes = std::size_t{1} * componentBytes * width;
    const std::size_t stride = view.byteStride > 0 ? view.byteStride : elementBytes;
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset &&
                offset <= view.byteLength && (count - 1) * stride + elementBytes <= view.byteLength - offset,
            "an accessor reaches beyond its buffer");

    std::vector<Number> numbers(count * width);
    const unsigned char* bytes = buffer.data() + view.byteOffset + offset;
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: Unpack<std::int8_t>(bytes, stride, width, numbers); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: Unpack<std::uint8_t>(bytes, stride, width, numbers); break;
        case TINYGLTF_COMPONENT_TYPE_SHORT: Unpack<std::int16_t>(bytes, stride, width, numbers); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: Unpack<std::uint16_t>(bytes, stride, width, numbers); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: Unpack<std::uint32_t>(bytes, stride, width, numbers); break;
        default:
            Require(componentType == TINYGLTF_COMPONENT_TYPE_FLOAT && std::is_same_v<Number, float>,
                    "an accessor has the wrong type");
            Unpack<float>(bytes, stride, width, numbers);
    }
    return numbers;
}

template <class Number>
std::vector<Number> GlbFile::Read(const tinygltf::Accessor& accessor) const {
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    auto numbers =
        ReadView<Number>(accessor.bufferView, accessor.byteOffset, accessor.count, width, accessor.componentType);

    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        const auto places = ReadView<std::uint32_t>(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count,
                                                    1, sparse.indices.componentType);
        const auto values = ReadView<Number>(sparse.values.bufferView, sparse.values.byteOffset, sparse.count, width,
                                             accessor.componentType);
        for (std::size_t index = 0; index < places.size(); ++index) {
            Require(places[index] < accessor.count, "a sparse accessor reaches beyond its end");
            std::copy_n(&values[index * width], width, &numbers[std::size_t{places[index]} * width]);
        }
    }
    return numbers;
}

std::vector<Vector4> GlbFile::ReadVectors(int index) const {
    const tinygltf::Accessor& accessor = At(content.accessors, index);
    const std::vector<float> numbers = Read<float>(accessor);
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    Require(width <= 4, "an accessor has the wrong type");

    const float scale = accessor.normalized ? 1 / LargestOf(accessor.componentType) : 1;
    std::vector<Vector4> vectors(accessor.count, {0, 0, 0, 1});
    const float* number = numbers.data();
    for (Vector4& vector : vectors) {
        for (int component = 0; component < width; ++component) {
            Require(std::isfinite(*number), "a number is not finite");
            vector[component] = *number++ * scale;
        }
    }
    return vectors;
}

std::vector<Matrix4> GlbFile::ReadMatrices(int index) const {
    const tinygltf::Accessor& accessor = At(content.accessors, index);
    Require(accessor.type == TINYGLTF_TYPE_MAT4, "an accessor has the wrong type");
    const std::vector<float> numbers = Read<float>(accessor);
    std::vector<Matrix4> matrices(accessor.count);
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        matrices[place / 16][static_cast<int>(place / 4 % 4)][static_cast<int>(place % 4)] = numbers[place];
    }
    return matrices;
}

std::vector<std::uint32_t> GlbFile::ReadIndices(int index) const {
    return Read<std::uint32_t>(At(content.accessors, index));
}

}  // namespace Engine
