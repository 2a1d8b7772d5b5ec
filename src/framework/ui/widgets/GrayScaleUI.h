/// Turns a list of graphics grey, and back.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
class Material;
}  // namespace Engine

class GrayScaleUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<GrayScaleUI>& fields);

    void SetGrayScale(bool isGray);

private:
    /// `{ "grey": true }` in a template.
    std::shared_ptr<Engine::Material> grayScaleMaterial;
    std::vector<Engine::Ref<Engine::Graphic>> graphics;
};
