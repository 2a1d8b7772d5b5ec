/// The on-screen button of the ultimate or of a talent. A tap uses the skill, and a drag aims it first.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace Orbisvale {
class BaseSkill;
}
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

class SkillButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<SkillButton>& fields);

    /// Hides the button unless it is given an active skill. Done when the icon is there.
    Engine::Task<> Initialize(Engine::Ref<Orbisvale::BaseSkill> skill, std::function<void()> onClick);
    const Engine::Ref<Orbisvale::BaseSkill>& SkillData() const { return skillData; }

    void OnUpdate() override;

private:
    /// Optional, as is `cooldownImage`.
    Engine::Ref<Engine::Label> cooldownText;
    Engine::Ref<Tovrin::UIButtonBase> skillBtn;
    Engine::Ref<Engine::Image> cooldownImage;
    Engine::Ref<Tovrin::ImageLazyLoader> skillIconLoader;
    /// The copy of the icon that follows a drag.
    Engine::Ref<Engine::Image> draggingImage;
    Engine::Ref<Orbisvale::BaseSkill> skillData;
};
