/*
 * Lists a renderer with the shared Stage while it is enabled, and clones its material only when
 * its own copy is first asked for.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Shared.h"
#include "engine/render/Stage.h"
#include "engine/scene/Registration.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("material", &Renderer::material).Add("color", &Renderer::color);
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    // Compared before the move: setting its own copy again keeps it owned, while another material
    // makes the next OwnMaterial clone again.
    ownsMaterial = ownsMaterial && value == material;
    material = std::move(value);
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!ownsMaterial) material = CurrentMaterial().Clone();
    ownsMaterial = true;
    return material;
}

void Renderer::OnEnabled() {
    Shared<Stage>().Add(*this);
}

void Renderer::OnDisabled() {
    Shared<Stage>().Remove(*this);
}

const Material& Renderer::DefaultMaterial() const {
    static const Material kPlain;
    return kPlain;
}

}  // namespace Engine
