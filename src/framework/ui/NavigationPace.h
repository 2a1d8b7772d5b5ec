/// Lets a held key or stick move a selection only so often, where a screen walks its own choice by steps. Every fresh
/// press moves it, so quick presses are not lost. It runs on real time, which goes on while a battle is paused.
#pragma once

namespace Engine {
struct ActionEvent;
}

class NavigationPace {
public:
    /// True, and noted, for a press, and for a repeat when enough time has passed since the last step.
    bool TryStep(const Engine::ActionEvent& action);

private:
    double lastStep = -1;
};
