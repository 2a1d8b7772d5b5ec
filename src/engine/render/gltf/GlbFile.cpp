#include "engine/render/gltf/GlbFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/core/JsonStream.h"
#include "engine/core/Text.h"
#include "engine/render/gltf/GlbNeighbours.h"

namespace Engine {
namespace {

constexpr std::size_t kMostElements = 1 << 24;
/// In the description; the largest of our own models holds about 3,000.
constexpr std::size_t kMostValues = 500'000;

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
bool KeepEncodedImage(tinygltf::Image* image, int, std::string* error, std::string*, int, int,
                      const unsigned char* bytes, int size, void* content) {
    if (image->bufferView >= 0) {
        const auto& model = *static_cast<const tinygltf::Model*>(content);
        const tinygltf::BufferView& view = GlbFile::At(model.bufferViews, image->bufferView);
        const std::size_t available = GlbFile::At(model.buffers, view.buffer).data.size();
        if (view.byteOffset > available || view.byteLength > available - view.byteOffset) {
            if (error) *error = "a picture reaches beyond its buffer";
            return false;
        }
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

bool Lists(const std::vector<std::string>& extensions, std::string_view extension) {
    return std::ranges::find(extensions, extension) != extensions.end();
}

std::string CompressionProblem(std::string_view name, std::string_view extension) {
    return fmt::format("its meshes are compressed with {} ({}), which is not supported", name, extension);
}

/// Those that the reader does what they ask for. Any other that a file requires is refused, as the format demands.
constexpr std::string_view kSupported[] = {"KHR_materials_unlit", "KHR_mesh_quantization", "EXT_texture_webp"};

void RequireSupport(const std::vector<std::string>& required) {
    for (const std::string& extension : required) {
        if (std::ranges::find(kSupported, extension) == std::end(kSupported)) {
            throw std::runtime_error(fmt::format("it requires the extension \"{}\", which is not supported",
                                                 GlbNeighbours::Shown(extension)));
        }
    }
}

/// The description inside a .glb, when its header is sound; the parser explains any other.
std::optional<std::string_view> JsonChunkOf(std::string_view glb) {
    constexpr std::size_t kHeader = 20;
    std::uint32_t length = 0;
    if (glb.size() < kHeader || !glb.starts_with("glTF") || glb.substr(16, 4) != "JSON") return std::nullopt;
    std::memcpy(&length, glb.data() + 12, sizeof length);
    if (length > glb.size() - kHeader) return std::nullopt;
    const std::string_view json = glb.substr(kHeader, length);
    // Padding is spaces, though some writers pad with NULs, which the parser takes for the end.
    const std::size_t last = json.find_last_not_of(std::string_view(" \0", 2));
    return json.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

/// The parser would recurse through deep nesting until the stack ran out, so it is handed only what the engine's own
/// JSON reading accepts. That reading also keeps the numbers as they were written, for `CheckNumbers`.
std::optional<JsonDocument> ReadDescription(const GlbFile::Source& source, std::string_view kind) {
    const std::optional<std::string_view> json = source.isText ? source.bytes : JsonChunkOf(source.bytes);
    if (!json) return std::nullopt;
    // Each value costs far more once read than written, most of all as one of the parser's records: a file of a few
    // megabytes of empty nodes would take gigabytes.
    if (MeasureJson(*json).values > kMostValues) {
        throw std::runtime_error(fmt::format(
            "not a valid {} file: it holds more than {} values, the most that one model may have", kind, kMostValues));
    }
    try {
        return JsonDocument(*json);
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("not a valid {} file: {}", kind, error.what()));
    }
}

/// Offsets and indices that the parser would take as absent, or as 0, when they are negative or not whole, and
/// indices that it does not follow itself. Each is checked where it was written, so that a refusal names the place.
struct CheckedNumber {
    std::string_view list;
    /// Dotted, inside each entry of the list.
    std::string_view path;
    /// The list that it indexes, if it is an index.
    std::string_view indexes;
};

constexpr CheckedNumber kNumbers[] = {
    {"accessors", "bufferView", "bufferViews"},
    {"accessors", "byteOffset", ""},
    {"accessors", "sparse.indices.bufferView", "bufferViews"},
    {"accessors", "sparse.indices.byteOffset", ""},
    {"accessors", "sparse.values.bufferView", "bufferViews"},
    {"accessors", "sparse.values.byteOffset", ""},
    {"bufferViews", "buffer", "buffers"},
    {"bufferViews", "byteOffset", ""},
    {"images", "bufferView", "bufferViews"},
    {"nodes", "mesh", "meshes"},
    {"nodes", "skin", "skins"},
};

std::size_t LengthOf(const JsonInput& root, std::string_view list) {
    const std::optional<JsonInput> found = root.Find(list);
    return found ? found->ArraySize() : 0;
}

void CheckNumber(const JsonInput& entry, std::string_view path, std::string_view indexes, std::size_t indexed) {
    const std::size_t dot = path.find('.');
    const std::optional<JsonInput> found = entry.Find(path.substr(0, dot));
    if (!found) return;
    if (dot != std::string_view::npos) return CheckNumber(*found, path.substr(dot + 1), indexes, indexed);
    const std::int64_t number = found->AsInteger(INT64_MIN, INT64_MAX);
    if (number < 0) found->Fail("is negative");
    if (!indexes.empty() && std::cmp_greater_equal(number, indexed)) {
        found->Fail(fmt::format("leads nowhere, as there are {} {}", indexed, indexes));
    }
}

void CheckNumbers(const JsonInput& root) {
    for (const auto& [list, path, indexes] : kNumbers) {
        const std::size_t indexed = indexes.empty() ? 0 : LengthOf(root, indexes);
        for (std::size_t entry = 0; entry < LengthOf(root, list); ++entry) {
            CheckNumber(root.Find(list)->At(entry), path, indexes, indexed);
        }
    }
}

/// On one line.
std::string ReasonOf(const std::string& error, const std::string& warning) {
    std::vector<std::string> lines;
    for (const std::string& line : Text::Split(error.empty() ? warning : error, '\n')) {
        if (!Text::IsBlank(line)) lines.push_back(GlbNeighbours::Shown(Text::Trim(line)));
    }
    return lines.empty() ? "the parser gives no reason" : Text::Join(lines, "; ");
}

}  // namespace

GlbFile::GlbFile(const Source& source) {
    const std::string_view kind = source.isText ? ".gltf" : ".glb";
    const std::optional<JsonDocument> description = ReadDescription(source, kind);
    GlbNeighbours neighbours(source.folder);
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
    if (!parsed) throw std::runtime_error(fmt::format("not a valid {} file: {}", kind, ReasonOf(error, warning)));
    try {
        RequireSupport(content.extensionsRequired);
        if (description) CheckNumbers(description->Root());
    } catch (const std::runtime_error&) {
        ExplainByCompression();
        throw;
    }
}

void GlbBudget::Spend(std::size_t count) {
    if (count > most - spent) {
        throw std::runtime_error(
            fmt::format("it would make more than {} {}, the most that one model may have", most, what));
    }
    spent += count;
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
    Require(stride >= elementBytes, "a buffer view's stride is shorter than the elements that it holds");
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
        Require(sparse.count >= 0 && std::cmp_less_equal(sparse.count, accessor.count),
                "a sparse accessor replaces more than it holds");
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
