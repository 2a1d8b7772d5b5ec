/// A small skinned and animated model, written as a test needs it: as a .glb, or as a .gltf with its numbers and
/// picture beside it or inside it.
#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

namespace ModelFiles {

/// The numbers of the model below.
inline std::string Binary() {
    const std::vector<float> numbers{
        0, -2, 0, 4, 0,   0,   0, 2, 0,                                                // Positions
        1, 0,  0, 0, 0.5, 0.5, 0, 0, 1, 0, 0, 0,                                       // Weights
        1, 0,  0, 0, 0,   1,   0, 0, 0, 0, 1, 0, 0,  0, 0, 1,                          // Inverse binds
        1, 0,  0, 0, 0,   1,   0, 0, 0, 0, 1, 0, -1, 0, 0, 1, 0, 2, 1, 0, 0, 9, 0, 0,  // Times, and translations
    };
    std::string binary(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
    return binary + std::string("\0\0\0\0\0\1\0\0\0\0\0\0", 12);  // Joints
}

/// A green triangle, facing +Z, whose tip at (4, 0, 0) hangs half on a bone that a clip moves from x = 1 to x = 9,
/// described as a .gltf's text. `patch` is a JSON patch of it.
inline std::string Description(const char* patch = "[]") {
    return nlohmann::json::parse(R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [1, 2]}],
        "nodes": [{"name": "Tip", "translation": [1, 0, 0]}, {"name": "Root", "children": [0]}, {"mesh": 0, "skin": 0}],
        "skins": [{"joints": [1, 0], "inverseBindMatrices": 2}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 5}, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 0.216, 0, 1]}, "extensions": {"KHR_materials_unlit": {}}}],
        "animations": [{"name": "Reach", "samplers": [{"input": 3, "output": 4}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
        "buffers": [{"byteLength": 256}], "bufferViews": [{"buffer": 0, "byteLength": 256}],
        "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
                      {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "count": 2, "type": "MAT4"},
                      {"bufferView": 0, "byteOffset": 212, "componentType": 5126, "count": 2, "type": "SCALAR"},
                      {"bufferView": 0, "byteOffset": 220, "componentType": 5126, "count": 2, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 244, "componentType": 5121, "count": 3, "type": "VEC4"}]})")
        .patch(nlohmann::json::parse(patch))
        .dump();
}

/// A .glb file around any description and numbers, without a BIN chunk when there are none.
inline std::string GlbOf(std::string text, const std::string& binary) {
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const std::string chunk = binary.empty() ? "" : word(binary.size()) + std::string("BIN\0", 4) + binary;
    return "glTF" + word(2) + word(20 + text.size() + chunk.size()) + word(text.size()) + "JSON" + text + chunk;
}

/// The model as a .glb file, with the numbers inside.
inline std::string Glb(const char* patch = "[]") {
    return GlbOf(Description(patch), Binary());
}

/// One red pixel.
inline const std::string kRedPng(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90wS\xde\0\0\0\x0cIDATx\x9c"
    "c\xf8\xcf\xc0\0\0"
    "\x03\x01\x01\0\xc9\xfe\x92\xef\0\0\0\0IEND\xae\x42\x60\x82",
    69);

inline std::string DataUri(std::string_view type, std::string_view bytes) {
    return fmt::format("data:{};base64,{}", type, Engine::Text::Base64(bytes));
}

/// The model still, lifted by 5 and turned over, and painted with a picture.
constexpr const char* kStillAndPainted =
    R"([{"op": "remove", "path": "/skins"}, {"op": "remove", "path": "/animations"},
    {"op": "replace", "path": "/nodes/2", "value": {"mesh": 0, "translation": [0, 5, 0], "scale": [-1, 1, 1]}},
    {"op": "replace", "path": "/materials/0/pbrMetallicRoughness", "value": {"baseColorTexture": {"index": 0}}},
    {"op": "add", "path": "/textures", "value": [{"source": 0}]}])";

/// The painted model as a .gltf: `buffer` and `picture` are the URIs, which may be data.
inline std::string PaintedGltf(const std::string& buffer, const std::string& picture, const char* patch = "[]") {
    auto description = nlohmann::json::parse(Description(kStillAndPainted));
    description["buffers"][0]["uri"] = buffer;
    description["images"] = {{{"uri", picture}}};
    return description.patch(nlohmann::json::parse(patch)).dump();
}

}  // namespace ModelFiles
