/// How a cooldown is drawn on an icon or a button: a veil that shrinks, and a number of seconds.
#pragma once

#include <string>

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace Orbisvale {
class BaseSkill;
}

struct CooldownLook {
    /// The seconds left, rounded up.
    static CooldownLook Counting(const Orbisvale::BaseSkill& skill);
    /// Before the first frame's update: "3s".
    static CooldownLook AtFirst(const Orbisvale::BaseSkill& skill);
    /// Fully veiled. An ultimate in mid-swing also shows the cooldown that is to come.
    static CooldownLook InUse(const Orbisvale::BaseSkill& skill);
    static bool IsUltimatePlaying(const Orbisvale::BaseSkill& skill);

    /// Either may be null.
    void ShowOn(Engine::Image* veil, Engine::Label* label) const;

    /// As constructed, these show a skill that is ready.
    float fill = 0;
    std::string text = {};
};
