/// The textures that effects fall back on.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"

namespace Engine {

/// Use it as `Shared<EffectTextures>()`.
struct EffectTextures {
    std::shared_ptr<Sprite> glow = Assets::Require<Sprite>("Effects/Glow");
    std::shared_ptr<Sprite> shadow = Assets::Require<Sprite>("Effects/Shadow");
    Material band{.texture = Assets::Require<Sprite>("Effects/Beam"), .blend = EBlend::Glow};
};

}  // namespace Engine
