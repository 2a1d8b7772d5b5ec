/// A row of tabs that the pad's shoulders step through. Components inherit it beside `Component`; the keys reach the
/// topmost row that nothing covers.
#pragma once

namespace Engine {

class Control;

class TabStepper {
public:
    /// Turns on the next tab that way, one to the right when positive, as a tap on it would. The control of the tab
    /// that is on then takes the focus; none leaves it where it is.
    virtual Control* StepTab(int direction) = 0;

protected:
    ~TabStepper() = default;
};

}  // namespace Engine
