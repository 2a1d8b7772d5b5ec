/// The base of every component that draws in the world. It shows while it is active and enabled.
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class CameraPass;

class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// As the template gave it: changing it changes everything that uses it. May be null.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    /// A copy for this renderer alone, made on the first call. Never null.
    const std::shared_ptr<Material>& OwnMaterial();

    /// Multiplies every colour that it draws.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    void OnEnabled() override;
    void OnDisabled() override;

    /// Hands the pass what the camera can see of it.
    virtual void Submit(CameraPass& pass) = 0;

protected:
    /// What stands in while there is no material.
    virtual const Material& DefaultMaterial() const;
    const Material& CurrentMaterial() const { return material ? *material : DefaultMaterial(); }
    /// The colour of a flat thing: its own, times its material's colour and opacity.
    Color FlatColor() const { return color * CurrentMaterial().color * kWhite.WithAlpha(CurrentMaterial().Opacity()); }

    std::shared_ptr<Material> material;
    Color color = kWhite;

private:
    friend class Stage;

    bool ownsMaterial = false;
    std::size_t stageSlot = 0;
};

}  // namespace Engine
