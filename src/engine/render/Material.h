/// How a surface looks. A material field holds the address of a file in assets/materials, or the same keys in place.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Fwd.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {

class JsonInput;

class Material {
public:
    static constexpr std::string_view kAssetFolder = "materials";

    static std::shared_ptr<Material> Load(const AssetFile& file);
    static void Describe(Fields<Material>& fields);

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    /// By the property names of docs/rendering.md: "_Exposure", "_Alpha", "_Frame"... An unknown one has no effect.
    void SetFloat(std::string_view property, float value);
    /// "_Color" or "_EmissionColor".
    void SetColor(std::string_view property, Color value);
    /// "_EMISSION".
    void EnableKeyword(std::string_view keyword);

    /// Scale in xy and offset in zw: the tiling, the scrolling so far and the flip-book's frame.
    Vector4 UvTransform() const;
    bool IsTiled() const { return tiling != Vector2(1) || scroll != Vector2(0); }
    /// An exposure below 1 fades a blended surface out.
    float Opacity() const { return Clamp01(alpha) * Clamp01(exposure); }
    float Brightness() const { return blend == EBlend::Opaque || exposure > 1 ? exposure : 1; }

    Color color = kWhite;
    std::shared_ptr<Sprite> texture;
    EBlend blend = EBlend::Opaque;
    bool lit = true;
    bool doubleSided = false;
    /// Pixels with less alpha than this are left out.
    float cutoff = 0;

    Color emission = kBlack;
    float emissionStrength = 1;
    bool emissionEnabled = true;
    /// Added where the surface turns away from the eye.
    Color rim = kClear;
    /// Of text.
    Color outline = kClear;
    /// Makes an interface graphic grey.
    bool grey = false;

    float exposure = 1;
    float alpha = 1;
    /// Of a decal: a factor on its size, and a turn in degrees.
    float scale = 1;
    float rotation = 0;

    Vector2 tiling{1};
    /// Textures a second.
    Vector2 scroll{0};
    float frame = 0;
    float columns = 1;
    float rows = 1;
};

template <class T>
struct JsonCodec;

template <>
struct JsonCodec<std::shared_ptr<Material>> {
    static constexpr bool kReadsNull = true;
    static void Read(std::shared_ptr<Material>& material, const JsonInput& in);
};

}  // namespace Engine
