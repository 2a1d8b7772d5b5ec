/*
 * Checks a glTF model's container and JSON description before the parser sees them, and throws in
 * words at the first thing wrong. `Split` cuts a .glb into its chunks, `Read` turns the JSON into
 * a document, and `Check` walks that document for buffers, references and node numbers.
 * `BytesOfBuffers` relies on `Check` having passed, as it takes each `byteLength` for present and
 * positive. The chunks are views into the caller's bytes, which must outlive them, and a null
 * `glb` stands for a .gltf.
 */
#include "engine/render/gltf/GlbDescription.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/gltf/GlbNeighbours.h"

namespace Engine::GlbDescription {
namespace {

constexpr std::string_view kOldVersion = "glTF 1.0 is not read: export glTF 2.0";
/// In the description; the largest of our own models holds about 3,000.
constexpr std::size_t kMostValues = 500'000;
constexpr std::size_t kGlbHeader = 12;
constexpr std::size_t kChunkHeader = 8;
// The length is given because the name ends in a NUL, at which a plain literal would stop after
// three characters.
constexpr std::string_view kBinType{"BIN\0", 4};

[[noreturn]] void Refuse(std::string_view kind, std::string_view problem) {
    throw std::runtime_error(fmt::format("not a valid {} file: {}", kind, problem));
}

// Copies the four bytes, as `at` need not be aligned for a direct read. The caller makes sure that
// they lie inside `bytes`.
std::uint32_t WordAt(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

// `position` counts from 0 but is shown from 1, so an unknown third chunk is called "chunk 3". The
// type is whatever the file holds, so it goes through `Shown` before it enters a message.
std::string ChunkName(std::string_view type, std::size_t position) {
    if (type == "JSON") return "JSON chunk";
    if (type == kBinType) return "BIN chunk";
    return fmt::format("chunk {} (of type \"{}\")", position + 1, GlbNeighbours::Shown(type));
}

/// glTF 1.0 kept its lists as objects by name, and may have no `asset` at all.
void RefuseOldVersion(const JsonInput& root, std::string_view kind) {
    // Signs of the old version are looked for first: a version that begins with "1.", then a list
    // written as an object. Only then is a missing `asset` reported, so an old file without one is
    // still named as old.
    const std::optional<JsonInput> asset = root.Find("asset");
    const std::optional<JsonInput> version = asset ? asset->Find("version") : std::nullopt;
    if (version && version->IsText() && version->AsText().starts_with("1.")) {
        throw std::runtime_error(std::string(kOldVersion));
    }
    for (const char* list : {"accessors", "bufferViews", "buffers", "meshes", "nodes", "materials", "scenes"}) {
        const std::optional<JsonInput> found = root.Find(list);
        if (found && found->IsObject()) throw std::runtime_error(std::string(kOldVersion));
    }
    if (!asset) Refuse(kind, "it has no \"asset\", which every glTF 2.0 file has");
    if (!asset->IsObject()) asset->Fail("is not an object");
}

/// A buffer lies in a file named by its URI, or, only as the first of a .glb's, in its BIN chunk.
void CheckBuffers(const JsonInput& root, const Chunks* glb) {
    const std::optional<JsonInput> buffers = root.Find("buffers");
    for (std::size_t index = 0; buffers && index < buffers->ArraySize(); ++index) {
        const JsonInput buffer = buffers->At(index);
        const std::optional<JsonInput> length = buffer.Find("byteLength");
        if (!length) buffer.Fail("has no byteLength");
        // The widest range is asked for, so that 0 and negative lengths reach the clearer message
        // below.
        const std::int64_t bytes = length->AsInteger(INT64_MIN, INT64_MAX);
        if (bytes < 1) length->Fail(fmt::format("is {}, and a buffer holds at least one byte", bytes));
        if (const std::optional<JsonInput> uri = buffer.Find("uri")) {
            // The parser would take it for no URI at all, and look for a file of no name.
            if (!uri->IsText()) uri->Fail("is not text");
            if (uri->AsText().empty()) uri->Fail("is empty, and names no file");
            continue;
        }
        if (!glb || index > 0) buffer.Fail("has no uri: only the first buffer of a .glb may lie inside the file");
        if (!glb->hasBinary) buffer.Fail("has no uri, and the .glb has no BIN chunk to hold it");
        // The chunk may be longer than the buffer, since its length is a multiple of 4: a buffer
        // of 97 bytes fits a chunk of 100. `cmp_greater` compares signed with unsigned by value,
        // without converting either.
        if (std::cmp_greater(bytes, glb->binary.size())) {
            length->Fail(
                fmt::format("is {}, more than the {} bytes of the .glb's BIN chunk", bytes, glb->binary.size()));
        }
    }
}

/// Offsets and indices that the parser would take as absent, or as 0, when they are negative or not whole, and
/// indices that it does not follow itself.
struct CheckedNumber {
    // Empty for the top of the description itself.
    std::string_view list;
    /// Inside each entry of the list: names, "[]" for each element of a list and "*" for each member of an object,
    /// joined by dots.
    std::string_view path;
    /// The list that it indexes, if it is an index: at the top, or with `inEntry` in the same entry of `list`.
    std::string_view indexes;
    bool inEntry = false;
};

// Each row is one check made by `CheckNumbers`. An empty third column marks an offset, which is
// only tested for being negative or not whole.
constexpr CheckedNumber kNumbers[] = {
    {"", "scene", "scenes"},
    {"scenes", "nodes.[]", "nodes"},
    {"nodes", "children.[]", "nodes"},
    {"nodes", "mesh", "meshes"},
    {"nodes", "skin", "skins"},
    {"meshes", "primitives.[].attributes.*", "accessors"},
    {"meshes", "primitives.[].indices", "accessors"},
    {"meshes", "primitives.[].material", "materials"},
    {"materials", "pbrMetallicRoughness.baseColorTexture.index", "textures"},
    {"textures", "source", "images"},
    {"textures", "extensions.*.source", "images"},
    {"images", "bufferView", "bufferViews"},
    {"skins", "joints.[]", "nodes"},
    {"skins", "inverseBindMatrices", "accessors"},
    {"animations", "samplers.[].input", "accessors"},
    {"animations", "samplers.[].output", "accessors"},
    {"animations", "channels.[].sampler", "samplers", true},
    {"animations", "channels.[].target.node", "nodes"},
    {"accessors", "bufferView", "bufferViews"},
    {"accessors", "byteOffset", ""},
    {"accessors", "sparse.indices.bufferView", "bufferViews"},
    {"accessors", "sparse.indices.byteOffset", ""},
    {"accessors", "sparse.values.bufferView", "bufferViews"},
    {"accessors", "sparse.values.byteOffset", ""},
    {"bufferViews", "buffer", "buffers"},
    {"bufferViews", "byteOffset", ""},
};

// 0 for a list that is absent or is no array, so that any index into it is refused and a loop over
// it does not run.
std::size_t LengthOf(const JsonInput& object, std::string_view list) {
    const std::optional<JsonInput> found = object.Find(list);
    return found && found->IsArray() ? found->ArraySize() : 0;
}

// Follows `path` one step per call and checks the number at its end. With "primitives.[].indices"
// it enters `primitives`, calls itself for each element with "indices", and then once more with an
// empty path, where the number is tested against `indexed`. A step that is absent, or a value of
// another shape on the way, ends the walk without a complaint.
void CheckNumber(const JsonInput& value, std::string_view path, std::string_view indexes, std::size_t indexed) {
    if (path.empty()) {
        const std::int64_t number = value.AsInteger(INT64_MIN, INT64_MAX);
        if (number < 0) value.Fail("is negative");
        // With 3 meshes, index 2 passes and 3 is refused; with none, even 0 is.
        if (!indexes.empty() && std::cmp_greater_equal(number, indexed)) {
            value.Fail(fmt::format("leads nowhere, as there are {} {}", indexed, indexes));
        }
        return;
    }
    const std::size_t dot = path.find('.');
    const std::string_view step = path.substr(0, dot);
    // The last step has no dot after it and leaves an empty rest, which ends the walk.
    const std::string_view rest = dot == std::string_view::npos ? "" : path.substr(dot + 1);
    if (step == "[]" || step == "*") {
        if (step == "[]" ? !value.IsArray() : !value.IsObject()) return;
        const std::size_t count = step == "[]" ? value.ArraySize() : value.ObjectSize();
        for (std::size_t position = 0; position < count; ++position) {
            CheckNumber(value.At(position), rest, indexes, indexed);
        }
    } else if (const std::optional<JsonInput> found = value.IsObject() ? value.Find(step) : std::nullopt) {
        CheckNumber(*found, rest, indexes, indexed);
    }
}

void CheckNumbers(const JsonInput& root) {
    for (const auto& [list, path, indexes, inEntry] : kNumbers) {
        if (list.empty()) {
            CheckNumber(root, path, indexes, LengthOf(root, indexes));
            continue;
        }
        const std::optional<JsonInput> entries = root.Find(list);
        for (std::size_t entry = 0; entries && entry < LengthOf(root, list); ++entry) {
            const JsonInput checked = entries->At(entry);
            // An animation's channels index the samplers of that same animation, so these are
            // counted in the entry and the other lists at the root.
            const std::size_t indexed = indexes.empty() ? 0 : LengthOf(inEntry ? checked : root, indexes);
            CheckNumber(checked, path, indexes, indexed);
        }
    }
}

/// The engine keeps a node's place in 32-bit numbers, where 1e39 would become infinity.
void CheckTransforms(const JsonInput& root) {
    const std::optional<JsonInput> nodes = root.Find("nodes");
    for (std::size_t node = 0; nodes && node < LengthOf(root, "nodes"); ++node) {
        const JsonInput entry = nodes->At(node);
        for (const char* property : {"matrix", "translation", "rotation", "scale"}) {
            const std::optional<JsonInput> numbers = entry.Find(property);
            for (std::size_t place = 0; numbers && numbers->IsArray() && place < numbers->ArraySize(); ++place) {
                const JsonInput number = numbers->At(place);
                if (!std::isfinite(static_cast<float>(number.AsNumber()))) {
                    number.Fail(fmt::format("{} is too large to be a number of the model", number.Dump()));
                }
            }
        }
    }
}

}  // namespace

// Walks the chunks from byte 12, each a length, a type and then its data. The first must be JSON
// and the second, if there is one, BIN; later ones have their lengths checked and are otherwise
// ignored. In a file of 60 bytes with 20 bytes of JSON, the JSON chunk covers bytes 12 to 39, and
// a BIN chunk at 40 has room for 12 bytes of data.
Chunks Split(std::string_view glb) {
    if (glb.size() < kGlbHeader || !glb.starts_with("glTF")) {
        Refuse(".glb", "it does not begin with the header of a .glb");
    }
    if (const std::uint32_t version = WordAt(glb, 4); version != 2) {
        if (version == 1) throw std::runtime_error(std::string(kOldVersion));
        Refuse(".glb", fmt::format("its header gives version {}, and only version 2 is read", version));
    }
    // The match must be exact, so bytes after the stated end are refused as well as a file cut
    // short.
    if (const std::uint32_t length = WordAt(glb, 8); length != glb.size()) {
        Refuse(".glb", fmt::format("its header gives a length of {} bytes, but the file holds {}", length, glb.size()));
    }

    Chunks chunks;
    std::size_t position = 0;
    for (std::size_t at = kGlbHeader; at < glb.size(); ++position) {
        const std::size_t left = glb.size() - at;
        if (left < kChunkHeader) {
            Refuse(".glb", fmt::format("its last {} bytes are too few for the header of a chunk", left));
        }
        const std::uint32_t length = WordAt(glb, at);
        const std::string_view type = glb.substr(at + 4, 4);
        const std::string name = ChunkName(type, position);
        // `left` is at least 8 by now, so the subtraction cannot wrap.
        if (length > left - kChunkHeader) {
            Refuse(".glb", fmt::format("its {} gives a length of {} bytes, {} more than the file holds after the "
                                       "chunk's header",
                                       name, length, length - (left - kChunkHeader)));
        }
        if (length % 4 != 0) {
            Refuse(".glb", fmt::format("its {} gives a length of {} bytes, which is not a multiple of 4 as every "
                                       "chunk's must be",
                                       name, length));
        }
        if (position == 0 && type != "JSON") Refuse(".glb", fmt::format("its first chunk is a {}", name));
        if (position == 1 && type != kBinType) {
            Refuse(".glb", fmt::format("its second chunk is a {}, where a .glb has its BIN chunk", name));
        }
        if (length == 0) Refuse(".glb", fmt::format("its {} is empty", name));
        const std::string_view data = glb.substr(at + kChunkHeader, length);
        if (position == 0) chunks.json = data;
        if (position == 1) chunks.binary = data;
        at += kChunkHeader + length;
    }
    if (position == 0) Refuse(".glb", "it has no JSON chunk");
    chunks.hasBinary = position > 1;
    // Padding is spaces, though some writers pad with NULs, which the parser takes for the end.
    const std::size_t last = chunks.json.find_last_not_of(std::string_view(" \0", 2));
    chunks.json = chunks.json.substr(0, last == std::string_view::npos ? 0 : last + 1);
    return chunks;
}

// Measures the text first, then reads it, then tests its shape and version. A `JsonError` thrown
// while reading becomes a refusal that names the kind of file. References and numbers are left to
// `Check`.
JsonDocument Read(std::string_view json, const Chunks* glb) {
    const std::string_view kind = glb ? ".glb" : ".gltf";
    // Each value costs far more once read than written, most of all as one of the parser's records: a file of a few
    // megabytes of empty nodes would take gigabytes.
    if (MeasureJson(json).values > kMostValues) {
        Refuse(kind, fmt::format("it holds more than {} values, the most that one model may have", kMostValues));
    }
    std::optional<JsonDocument> description;
    try {
        description.emplace(json);
    } catch (const JsonError& error) {
        Refuse(kind, error.what());
    }
    const JsonInput root = description->Root();
    if (!root.IsObject()) Refuse(kind, "its description is not a JSON object");
    RefuseOldVersion(root, kind);
    // Moved by hand, as returning what an optional holds would otherwise copy it.
    return std::move(*description);
}

void Check(const JsonInput& root, const Chunks* glb) {
    CheckBuffers(root, glb);
    CheckNumbers(root);
    CheckTransforms(root);
}

std::size_t BytesOfBuffers(const JsonInput& root) {
    std::size_t bytes = 0;
    const std::optional<JsonInput> buffers = root.Find("buffers");
    for (std::size_t index = 0; buffers && index < LengthOf(root, "buffers"); ++index) {
        const auto length = static_cast<std::uint64_t>(buffers->At(index).Find("byteLength")->AsInteger(1, INT64_MAX));
        // Stops at SIZE_MAX instead of wrapping, so lengths too large to add up do not come out as
        // a small sum.
        bytes = length > SIZE_MAX - bytes ? SIZE_MAX : bytes + length;
    }
    return bytes;
}

// Leaves out entries that are not text, and gives an empty result when `list` is absent or no
// array.
std::vector<std::string> ExtensionsIn(const JsonInput& root, std::string_view list) {
    std::vector<std::string> extensions;
    const std::optional<JsonInput> found = root.Find(list);
    for (std::size_t index = 0; found && found->IsArray() && index < found->ArraySize(); ++index) {
        if (found->At(index).IsText()) extensions.push_back(found->At(index).AsText());
    }
    return extensions;
}

}  // namespace Engine::GlbDescription
