#include "engine/render/gltf/GlbFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr std::size_t kMostElements = 1 << 24;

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

}  // namespace

GlbFile::GlbFile(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepEncodedImage, &content);
    parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; }});
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&content, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error("not a valid .glb file: " + error);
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
