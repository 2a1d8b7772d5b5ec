/// A parsed glTF file, .glb or .gltf, whose numbers are read with every offset checked. Anything wrong throws, naming
/// the cause: a compression that is not supported, or a URI that leads out of the model's folder.
#pragma once

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Counts the bytes that reading a model takes, and refuses it before anything is allocated for more than one model
/// may take. What the model keeps adds up; what one step of reading needs only while it runs is counted at the largest,
/// beside all that is kept. The limit is twice what the largest model that the game ships takes (a stage, 61 MB while
/// it is read and 22 MB once read), and below what would put a battle past the game's memory.
class GlbBudget {
public:
    static constexpr std::size_t kMostBytes = std::size_t{128} << 20;

    /// `count` things of `each` bytes, and a sum, each the most that a `std::size_t` holds where it would overflow.
    static std::size_t Times(std::size_t count, std::size_t each);
    static std::size_t Plus(std::size_t bytes, std::size_t more);

    /// Each throws, naming the limit and `what` that would pass it.
    void Keep(std::size_t bytes, std::string_view what);
    void Pass(std::size_t bytes, std::string_view what);

private:
    void Require(std::size_t kept, std::size_t passing, std::string_view what) const;

    std::size_t kept = 0;
    std::size_t largestPassing = 0;
};

class GlbFile {
public:
    struct Source {
        std::string_view bytes;
        /// A .gltf, and not a .glb.
        bool isText = false;
        /// Where the buffers and pictures that it names by URI lie. Nothing outside it is opened.
        std::string folder;
    };

    /// Decodes no image: an image's `image` holds its encoded bytes. Its buffers are charged to `budget` before the
    /// parser reads them.
    GlbFile(const Source& source, GlbBudget& budget);

    /// Throws, naming the compression, when the file uses one that is not read: for a file that turned out not to be
    /// readable, that is the likely reason.
    void ExplainByCompression() const;

    std::size_t CountOf(int accessor) const { return At(content.accessors, accessor).count; }
    /// Throws, naming the accessor and what it should be, when it is not of that type (such as `TINYGLTF_TYPE_VEC3`),
    /// or of one of the two. Its numbers are not read.
    void RequireType(int accessor, std::string_view usedAs, int type, int otherType = -1) const;
    /// What reading the accessor takes while it is read, at most: its numbers as they are unpacked, and as vectors.
    std::size_t ReadingBytes(int accessor) const;
    /// One entry for each element; components that the accessor lacks are taken from (0, 0, 0, 1).
    std::vector<Vector4> ReadVectors(int accessor) const;
    std::vector<Matrix4> ReadMatrices(int accessor) const;
    std::vector<std::uint32_t> ReadIndices(int accessor) const;

    template <class T>
    static const T& At(const std::vector<T>& list, int index) {
        // The description's references are checked where they are written; this holds for those that are not.
        if (index < 0 || index >= std::ssize(list))
            throw std::runtime_error(fmt::format("a reference to {} leads nowhere", index));
        return list[index];
    }

    tinygltf::Model content;

private:
    /// The accessor's numbers, packed.
    template <class Number>
    std::vector<Number> Read(const tinygltf::Accessor& accessor) const;
    template <class Number>
    std::vector<Number> ReadView(int view, std::size_t offset, std::size_t count, int width, int componentType) const;
};

}  // namespace Engine
