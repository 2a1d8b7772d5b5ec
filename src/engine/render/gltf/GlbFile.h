/// A parsed glTF file, .glb or .gltf, whose numbers are read with every offset checked. Anything wrong throws, naming
/// the cause: a compression that is not supported, or a URI that leads out of the model's folder.
#pragma once

#include <tiny_gltf.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Counts what a model makes as it is read, and refuses it before anything is allocated for more than one model may
/// have. The limits are many times what the largest model that the game ships makes, and low enough that no file can
/// take all the memory.
class GlbBudget {
public:
    constexpr GlbBudget(std::size_t most, std::string_view what) : most(most), what(what) {}

    /// Throws, naming the limit, when that would pass it.
    void Spend(std::size_t count);

private:
    std::size_t most;
    std::string_view what;
    std::size_t spent = 0;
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

    /// Decodes no image: an image's `image` holds its encoded bytes.
    explicit GlbFile(const Source& source);

    /// Throws, naming the compression, when the file uses one that is not read: for a file that turned out not to be
    /// readable, that is the likely reason.
    void ExplainByCompression() const;

    std::size_t CountOf(int accessor) const { return At(content.accessors, accessor).count; }
    /// One entry for each element; components that the accessor lacks are taken from (0, 0, 0, 1).
    std::vector<Vector4> ReadVectors(int accessor) const;
    std::vector<Matrix4> ReadMatrices(int accessor) const;
    std::vector<std::uint32_t> ReadIndices(int accessor) const;

    template <class T>
    static const T& At(const std::vector<T>& list, int index) {
        if (index < 0 || index >= std::ssize(list)) throw std::runtime_error("a reference leads nowhere");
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
