/// The player's Core, and a button that leads to the shop's top-up tab. Screens embed "Common/ResourceBar".
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}
namespace Tovrin {
class UIButtonBase;
}

class ResourceBar : public Engine::Component {
public:
    static void Describe(Engine::Fields<ResourceBar>& fields);

    void OnCreated() override;
    void OnEnabled() override { ShowAmount(); }
    void OnDestroyed() override;

private:
    void ShowAmount();
    Engine::Task<> OpenTopUp();

    Engine::Ref<Engine::Label> resourceText;
    Engine::Ref<Tovrin::UIButtonBase> addCoreButton;
};
