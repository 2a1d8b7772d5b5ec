/// The battle's heads-up display.
#pragma once

#include "framework/ui/UIScreenBase.h"

class GameScreen : public UIScreenBase {
public:
    /// Once the hero has its skills.
    void InitSkills() {}
};
