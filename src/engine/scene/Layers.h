/// Layers sort nodes for physics queries and cameras. Their names are the list in assets/config/Layers.json.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Engine {

class JsonInput;

inline constexpr int kLayerCount = 32;

std::optional<int> FindLayer(std::string_view name);

/// Files write it as a list of names, or as "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// An unknown name is logged and adds nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <class T>
struct JsonCodec;

template <>
struct JsonCodec<LayerMask> {
    static void Read(LayerMask& mask, const JsonInput& in);
};

}  // namespace Engine
