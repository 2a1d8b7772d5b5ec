/// A strip of pages that left and right turn while the focus is on a control inside it, as a carousel of banners.
/// Components inherit it beside `Component`; the nearest one above the focused control hears those steps, before the
/// focus would move to another control.
#pragma once

namespace Engine {

class PageTurner {
public:
    /// To the next page that way, one to the right when positive. False leaves the step to the focus.
    virtual bool TurnPage(int direction) = 0;

protected:
    ~PageTurner() = default;
};

}  // namespace Engine
