/// One tab of the hero's details.
#pragma once

#include <functional>

#include "framework/ui/tabs/TabBase.h"

enum class HeroDetailType { Hero = 0, Mastery = 1, Weapon = 2 };

class HeroDetailsTab : public Tovrin::TabBase {
public:
    static void Describe(Engine::Fields<HeroDetailsTab>& fields);

    void SetActive(bool active) override;

    /// Given the tab's category whenever it is switched on.
    std::function<void(HeroDetailType)> OnTabClick;

private:
    Engine::Ref<Engine::Node> objActive;
    HeroDetailType category = HeroDetailType::Hero;
};
