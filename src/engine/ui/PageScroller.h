/// A page that the keys can scroll when it holds no control of its own: a list of text, or a web page. Components
/// inherit it beside `Component`; the arrows and Page Up / Page Down reach the topmost one that nothing covers.
#pragma once

#include "engine/ui/Geometry.h"

namespace Engine {

class PageScroller {
public:
    /// Where the page is seen, in screen pixels; empty while there is nothing to scroll.
    virtual Area PageFrame() const = 0;
    /// Moves on by this share of the frame's height, down the page when positive. False when it was at that end.
    virtual bool ScrollPage(float shares) = 0;

protected:
    ~PageScroller() = default;
};

}  // namespace Engine
