/// A picture in the world, centred on its node's XY plane and seen from both sides. It reads the right way round
/// when looked at along the node's +Z.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class WorldSprite : public Renderer {
public:
    static void Describe(Fields<WorldSprite>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    void Submit(CameraPass& pass) override;

private:
    std::shared_ptr<Sprite> sprite;
    /// The length of its longer side.
    float size = 1;
    bool faceCamera = false;
};

}  // namespace Engine
