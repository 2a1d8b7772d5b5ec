/*
 * Loads a glTF model through tinygltf and unpacks its accessors into plain numbers. The
 * constructor checks the description, charges the buffers to the budget, parses into `content`,
 * and decides which of several causes a refusal names. Afterwards the readers go through `Read`
 * and `ReadView`, which check each range against its buffer before `Unpack` copies from it and
 * converts the stored type. `GlbBudget` tracks the memory kept and the largest amount passing
 * through, and throws when the two together exceed the limit.
 */
#include "engine/render/gltf/GlbFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/core/JsonStream.h"
#include "engine/core/Text.h"
#include "engine/render/gltf/GlbDescription.h"
#include "engine/render/gltf/GlbNeighbours.h"

namespace Engine {
namespace {

// 16,777,216 elements, the most for one read. `ReadView` tests it before it allocates, which
// bounds `count * width`: at 16 components that is 268,435,456 numbers.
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
bool KeepEncodedImage(tinygltf::Image* image, int, std::string* error, std::string*, int, int,
                      const unsigned char* bytes, int size, void* content) {
    // `content` is the model being parsed, as the constructor gives it to `SetImageLoader`. An
    // image without a buffer view has no range in a buffer to check.
    if (image->bufferView >= 0) {
        const auto& model = *static_cast<const tinygltf::Model*>(content);
        const tinygltf::BufferView& view = GlbFile::At(model.bufferViews, image->bufferView);
        const std::size_t available = GlbFile::At(model.buffers, view.buffer).data.size();
        // The offset is tested first, so that the subtraction cannot wrap; a sum of the two could
        // overflow.
        if (view.byteOffset > available || view.byteLength > available - view.byteOffset) {
            if (error) *error = "a picture reaches beyond its buffer";
            return false;
        }
    }
    image->image.assign(bytes, bytes + size);
    return true;
}

// Fills `numbers` with `width` components for each element, and moves `stride` bytes from one
// element to the next. The loop ends only on exact equality, so the size of `numbers` must be a
// multiple of a `width` above 0; `ReadView` sees to that and to the range of the bytes.
template <class Stored, class Number>
void Unpack(const unsigned char* bytes, std::size_t stride, int width, std::vector<Number>& numbers) {
    for (Number* number = numbers.data(); number != numbers.data() + numbers.size(); bytes += stride) {
        for (int component = 0; component < width; ++component) {
            Stored stored;
            // Copied, as the bytes need not be aligned for `Stored`.
            std::memcpy(&stored, bytes + component * sizeof(Stored), sizeof(Stored));
            *number++ = static_cast<Number>(stored);
        }
    }
}

// The stored value that stands for 1 in a normalized accessor. For floats, and for types not
// listed, the divisor of 1 changes nothing.
float LargestOf(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return INT8_MAX;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return UINT8_MAX;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return INT16_MAX;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return UINT16_MAX;
        default: return 1;
    }
}

/// As the description writes it.
std::string_view TypeName(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR: return "SCALAR";
        case TINYGLTF_TYPE_VEC2: return "VEC2";
        case TINYGLTF_TYPE_VEC3: return "VEC3";
        case TINYGLTF_TYPE_VEC4: return "VEC4";
        case TINYGLTF_TYPE_MAT2: return "MAT2";
        case TINYGLTF_TYPE_MAT3: return "MAT3";
        case TINYGLTF_TYPE_MAT4: return "MAT4";
        default: return "of no known type";
    }
}

/// Throws, naming the compression, when the extensions include one that is not read.
void RefuseCompression(const std::vector<std::string>& extensions) {
    for (const auto& [extension, name] : kCompressions) {
        if (std::ranges::find(extensions, extension) != extensions.end()) {
            throw std::runtime_error(
                fmt::format("its meshes are compressed with {} ({}), which is not supported", name, extension));
        }
    }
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

/// On one line.
std::string ReasonOf(const std::string& error, const std::string& warning) {
    // Warnings count only when there is no error. Blank lines are left out and the rest joined, so
    // "a", an empty line and "b" give "a; b".
    std::vector<std::string> lines;
    for (const std::string& line : Text::Split(error.empty() ? warning : error, '\n')) {
        if (!Text::IsBlank(line)) lines.push_back(GlbNeighbours::Shown(Text::Trim(line)));
    }
    return lines.empty() ? "the parser gives no reason" : Text::Join(lines, "; ");
}

}  // namespace

GlbFile::GlbFile(const Source& source, GlbBudget& budget) {
    const std::string_view kind = source.isText ? ".gltf" : ".glb";
    // The parser would read past the end of a .glb whose chunks claim more than it holds, and recurse through deep
    // nesting until the stack ran out, so it is handed only what has been checked here.
    std::optional<GlbDescription::Chunks> chunks;
    if (!source.isText) chunks = GlbDescription::Split(source.bytes);
    const GlbDescription::Chunks* glb = chunks ? &*chunks : nullptr;
    const JsonDocument description = GlbDescription::Read(glb ? glb->json : source.bytes, glb);
    // A file that needs a compression that is not read is refused for that reason, whatever else is wrong with it.
    RefuseCompression(GlbDescription::ExtensionsIn(description.Root(), "extensionsRequired"));
    // A file that merely uses a compression may still be readable without it, so that is blamed
    // only once a check has failed. When it does not explain the failure, the first error is
    // thrown on.
    try {
        GlbDescription::Check(description.Root(), glb);
    } catch (const std::runtime_error&) {
        RefuseCompression(GlbDescription::ExtensionsIn(description.Root(), "extensionsUsed"));
        throw;
    }
    // Charged before the parser runs, as it is the parser that loads the buffers.
    budget.Keep(GlbDescription::BytesOfBuffers(description.Root()), "buffers");

    GlbNeighbours neighbours(source.folder);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepEncodedImage, &content);
    parser.SetFsCallbacks(neighbours.Callbacks());
    std::string error;
    std::string warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(source.bytes.data());
    const auto size = static_cast<unsigned>(source.bytes.size());
    bool parsed = false;
    try {
        // The URIs are handed to the file callbacks as they stand, with no folder before them.
        parsed = source.isText ? parser.LoadASCIIFromString(&content, &error, &warning,
                                                            reinterpret_cast<const char*>(bytes), size, "")
                               : parser.LoadBinaryFromMemory(&content, &error, &warning, bytes, size, "");
    } catch (const std::exception&) {
        // What the parser throws speaks of its own insides, which would tell the reader nothing.
        error = "the parser could not read it";
    }
    // The causes are tried in order: compression, then a problem with a neighbouring file, then
    // the parser's own words. A neighbour's problem refuses the file even when the parser was
    // content.
    if (!parsed) ExplainByCompression();
    if (neighbours.problem) throw std::runtime_error(*neighbours.problem);
    if (!parsed) throw std::runtime_error(fmt::format("not a valid {} file: {}", kind, ReasonOf(error, warning)));
    try {
        RequireSupport(content.extensionsRequired);
    } catch (const std::runtime_error&) {
        ExplainByCompression();
        throw;
    }
}

// Gives SIZE_MAX on overflow, so that a product too large to hold does not wrap to a small one and
// pass the limit.
std::size_t GlbBudget::Times(std::size_t count, std::size_t each) {
    std::size_t bytes = 0;
    return __builtin_mul_overflow(count, each, &bytes) ? SIZE_MAX : bytes;
}

std::size_t GlbBudget::Plus(std::size_t bytes, std::size_t more) {
    return more > SIZE_MAX - bytes ? SIZE_MAX : bytes + more;
}

// For memory that stays. The largest passing amount so far is counted on top: with 300 MB kept and
// 200 MB the largest passing, keeping 100 MB more is tested as 400 + 200. `kept` grows only after
// the test, so a refusal leaves it as it was.
void GlbBudget::Keep(std::size_t bytes, std::string_view what) {
    Require(Plus(kept, bytes), largestPassing, what);
    kept += bytes;
}

// For memory that is needed only for a while. Such amounts are not added up: after 50 MB and then
// 200 MB, 200 MB is remembered.
void GlbBudget::Pass(std::size_t bytes, std::string_view what) {
    Require(kept, bytes, what);
    largestPassing = std::max(largestPassing, bytes);
}

void GlbBudget::Require(std::size_t keeping, std::size_t passing, std::string_view what) const {
    // The first test keeps the subtraction in the second from wrapping.
    if (keeping > kMostBytes || passing > kMostBytes - keeping) {
        throw std::runtime_error(fmt::format("it would take more than the {} MB that one model may have, with its {}",
                                             kMostBytes >> 20, what));
    }
}

// A negative `otherType` means that only `type` will do, and the message then leaves out its "or".
void GlbFile::RequireType(int index, std::string_view usedAs, int type, int otherType) const {
    const int found = At(content.accessors, index).type;
    if (found == type || found == otherType) return;
    throw std::runtime_error(fmt::format("{} is the accessor {}, which is {} where it should be {}{}", usedAs, index,
                                         TypeName(found), TypeName(type),
                                         otherType < 0 ? "" : fmt::format(" or {}", TypeName(otherType))));
}

// Worked out from the accessor's type and count, without reading its data. A VEC3 takes 4 * (3 +
// 4) = 28 bytes, so 1,000 of them take 28,000; a MAT4 takes 4 * (16 + 16) = 128. An unknown type
// counts as width 0, since its negative width would wrap.
std::size_t GlbFile::ReadingBytes(int index) const {
    const tinygltf::Accessor& accessor = At(content.accessors, index);
    const int width = std::max(tinygltf::GetNumComponentsInType(accessor.type), 0);
    // Unpacked into numbers of four bytes, then into vectors of four numbers, or matrices of sixteen.
    return GlbBudget::Times(accessor.count, sizeof(float) * (width + std::max(width, 4)));
}

// Returns quietly when none of the compressions is used, and the caller then gives its own reason.
void GlbFile::ExplainByCompression() const {
    RefuseCompression(content.extensionsUsed);
}

template <class Number>
std::vector<Number> GlbFile::ReadView(int viewIndex, std::size_t offset, std::size_t count, int width,
                                      int componentType) const {
    const int componentBytes = tinygltf::GetComponentSizeInBytes(componentType);
    Require(width > 0 && componentBytes > 0 && count <= kMostElements, "an accessor is malformed");
    // An accessor without a buffer view reads as zeros, over which a sparse one lays its values.
    // Returning on a count of 0 also keeps `count - 1` below from wrapping.
    if (viewIndex < 0 || count == 0) return std::vector<Number>(count * width);

    const tinygltf::BufferView& view = At(content.bufferViews, viewIndex);
    const std::vector<unsigned char>& buffer = At(content.buffers, view.buffer).data;
    const std::size_t elementBytes = std::size_t{1} * componentBytes * width;
    const std::size_t stride = view.byteStride > 0 ? view.byteStride : elementBytes;
    Require(stride >= elementBytes, "a buffer view's stride is shorter than the elements that it holds");
    // The last element needs its own bytes but not the rest of its stride: 3 elements of 12 bytes
    // at a stride of 16 take 2 * 16 + 12 = 44 bytes, not 48. Each size is compared before it is
    // subtracted.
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
            // Floats are read only into floats, so an index accessor that holds them is refused
            // rather than cut to whole numbers. Component types not listed above end here too.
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
        // A negative count would turn into a huge one when `ReadView` takes it as unsigned.
        Require(sparse.count >= 0 && std::cmp_less_equal(sparse.count, accessor.count),
                "a sparse accessor replaces more than it holds");
        const auto places = ReadView<std::uint32_t>(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count,
                                                    1, sparse.indices.componentType);
        const auto values = ReadView<Number>(sparse.values.bufferView, sparse.values.byteOffset, sparse.count, width,
                                             accessor.componentType);
        for (std::size_t index = 0; index < places.size(); ++index) {
            Require(places[index] < accessor.count, "a sparse accessor reaches beyond its end");
            // Place 2 of a VEC3 accessor overwrites numbers 6 to 8. When a place is given twice,
            // the later value wins.
            std::copy_n(&values[index * width], width, &numbers[std::size_t{places[index]} * width]);
        }
    }
    return numbers;
}

std::vector<Vector4> GlbFile::ReadVectors(int index) const {
    const tinygltf::Accessor& accessor = At(content.accessors, index);
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    Require(width <= 4, "an accessor has the wrong type");
    const std::vector<float> numbers = Read<float>(accessor);

    // For unsigned bytes the scale is 1 / 255, which turns 51 into 0.2.
    const float scale = accessor.normalized ? 1 / LargestOf(accessor.componentType) : 1;
    // Components that the accessor lacks keep these values, so a VEC3 of 1, 2, 3 becomes 1, 2, 3,
    // 1. `Read` comes first, as it refuses too large a count before this allocation.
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
        Require(std::isfinite(numbers[place]), "a number is not finite");
        // Sixteen numbers make a matrix, four to a column: number 37 is 2 * 16 + 1 * 4 + 1, and
        // goes to matrix 2, column 1, row 1.
        matrices[place / 16][static_cast<int>(place / 4 % 4)][static_cast<int>(place % 4)] = numbers[place];
    }
    return matrices;
}

// Smaller stored integers are widened to 32 bits. The indices are not compared with a number of
// vertices here.
std::vector<std::uint32_t> GlbFile::ReadIndices(int index) const {
    return Read<std::uint32_t>(At(content.accessors, index));
}

}  // namespace Engine
