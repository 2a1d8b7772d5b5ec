/// The map boss's face and hit points, on the slider of its own node.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Slider;
}
namespace Orbisvale {
class BaseCharacter;
}
namespace Tovrin {
class ImageLazyLoader;
}

class MapBossHpBar : public Engine::Component {
public:
    static void Describe(Engine::Fields<MapBossHpBar>& fields);

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void FindBoss();

    Engine::Ref<Tovrin::ImageLazyLoader> bossAvaLoader;
    Engine::Ref<Engine::Slider> hpBar;
    Engine::Ref<Orbisvale::BaseCharacter> mapBoss;
};
