/*
 * Reads materials from JSON, changes them by property name, and turns tiling, scroll and flip-book
 * frame into one texture transform. A material's own file and an object written in place are read
 * through the same field descriptions, while text in a material field is looked up as an asset.
 * The transform is worked out from the current time at each call, so scrolling keeps no state in
 * the material.
 */
#include "engine/render/Material.h"

#include <cmath>

#include "engine/scene/Registration.h"

namespace Engine {
namespace {

// Gives a pointer to the member, or null for an unknown name, which the caller must test before
// using it.
float Material::* FindFloat(std::string_view property) {
    static constexpr std::pair<std::string_view, float Material::*> kProperties[] = {
        {"_Exposure", &Material::exposure}, {"_Alpha", &Material::alpha}, {"_Scale", &Material::scale},
        {"_Rotation", &Material::rotation}, {"_Frame", &Material::frame}, {"_Columns", &Material::columns},
        {"_Rows", &Material::rows},
    };
    for (const auto& [name, member] : kProperties) {
        if (name == property) return member;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Material> Material::Load(const AssetFile& file) {
    auto material = std::make_shared<Material>();
    ReadJson(*material, file.ReadDocument().Root());
    return material;
}

void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::color).Add("texture", &Material::texture).Add("blend", &Material::blend);
    fields.Add("lit", &Material::lit).Add("doubleSided", &Material::doubleSided);
    fields.Add("cutoff", &Material::cutoff).Add("emission", &Material::emission);
    fields.Add("emissionStrength", &Material::emissionStrength).Add("emissionEnabled", &Material::emissionEnabled);
    fields.Add("rim", &Material::rim).Add("outline", &Material::outline).Add("grey", &Material::grey);
    fields.Add("exposure", &Material::exposure).Add("alpha", &Material::alpha).Add("scale", &Material::scale);
    fields.Add("rotation", &Material::rotation).Add("tiling", &Material::tiling).Add("scroll", &Material::scroll);
    fields.Add("frame", &Material::frame).Add("columns", &Material::columns).Add("rows", &Material::rows);
}

void Material::SetFloat(std::string_view property, float value) {
    if (const auto member = FindFloat(property)) this->*member = value;
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == "_Color") color = value;
    if (property == "_EmissionColor") emission = value;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keyword == "_EMISSION") emissionEnabled = true;
}

Vector4 Material::UvTransform() const {
    // At least one column and one row, since both divide below.
    const Vector2 grid = glm::max(Vector2(columns, rows), 1.0f);
    const float shown = std::floor(frame);
    // Frames run along a row and then on to the next: with 4 columns and 2 rows, frame 5.7 shows
    // 5, which is column 1 of row 1, an offset of 0.25 and 0.5. Frame 8 wraps round to the first
    // cell.
    const Vector2 cell{Repeat(shown, grid.x), Repeat(std::floor(shown / grid.x), grid.y)};
    return {tiling / grid, cell / grid + glm::fract(scroll * Time::Now())};
}

// An object ends in a material of the field's own, so other holders of the inherited one see no
// change; null clears the field.
void JsonCodec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& material, const JsonInput& in) {
    if (in.IsObject()) {
        // Over a copy of what was inherited, so that a template which extends another can change just the colour.
        material = material ? material->Clone() : std::make_shared<Material>();
        return ReadJson(*material, in);
    }
    try {
        material = in.IsNull() ? nullptr : Assets::Require<Material>(in.AsText());
    } catch (const AssetError& error) {
        in.Fail(error.what());
    }
}

}  // namespace Engine
