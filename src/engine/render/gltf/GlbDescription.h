/// What the parser is not trusted with: a .glb's chunks against the file, and a description's shape, references and
/// numbers, each checked where it is written so that a refusal names the place. Everything here throws
/// `std::runtime_error` with the cause in words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonStream.h"

namespace Engine::GlbDescription {

/// A .glb, split into its description and its binary chunk, each lying wholly inside the file.
struct Chunks {
    std::string_view json;
    /// Empty when the file has no BIN chunk.
    std::string_view binary;
    bool hasBinary = false;
};

/// Every length that the file gives is checked against the file: its header's, and each chunk's, which must also
/// keep the chunks 4-byte aligned. A refusal names the length that lies.
Chunks Split(std::string_view glb);

/// The description, read by the engine's own JSON reader, which refuses deep nesting and NULs that the parser would
/// not survive, and refused in words when it is of glTF 1.0. `glb` is the file's chunks, or null for a .gltf.
JsonDocument Read(std::string_view json, const Chunks* glb);

/// Its buffers, its references and offsets, and its nodes' numbers, each refused by its place.
void Check(const JsonInput& root, const Chunks* glb);

/// What its buffers hold together, by their `byteLength`s, once checked.
std::size_t BytesOfBuffers(const JsonInput& root);

/// The extensions that the description lists in `extensionsUsed` or `extensionsRequired`.
std::vector<std::string> ExtensionsIn(const JsonInput& root, std::string_view list);

}  // namespace Engine::GlbDescription
