/// A sprite for each element, from a file under assets/config: `{"SkillSprites": {"Fire": "Icon/Elements/fire"}}`.
#pragma once

#include <memory>
#include <string_view>

#include "content/GameEnums.h"
#include "engine/core/OrderedMap.h"

namespace Engine {
struct AssetFile;
class Sprite;
}  // namespace Engine

struct ClientConfig {
    static constexpr std::string_view kAssetFolder = "config";

    static std::shared_ptr<ClientConfig> Load(const Engine::AssetFile& file);

    Engine::OrderedMap<Orbisvale::EElement, std::shared_ptr<Engine::Sprite>> SkillSprites;
};
