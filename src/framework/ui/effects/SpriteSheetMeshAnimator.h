/// Leafs through a sheet of frames on the renderer of its node. It writes to the shared material, so everything that
/// uses that shows the same frame.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

class SpriteSheetMeshAnimator : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpriteSheetMeshAnimator>& fields);

    void OnEnabled() override;
    void OnUpdate() override;

private:
    int columns = 4;
    int rows = 4;
    float frameRate = 10;
    /// Not read by the game.
    bool playInEditor = true;
    std::shared_ptr<Engine::Material> mat;
    float timer = 0;
    int frameCount = 0;
    float currentFrame = 0;
};
