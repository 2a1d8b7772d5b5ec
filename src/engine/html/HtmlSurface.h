/// The part of an `HtmlView` that lies in the interface: it paints the page, and scrolls and zooms it. The arrows and
/// Page Up / Page Down scroll it too, when it is the topmost page.
#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class HtmlView;
struct PageMark;
struct PageMarks;

class HtmlSurface : public Graphic, public PressHandler, public DragHandler, public PageScroller {
public:
    /// Back to the top, and to the plain size.
    void Rewind();
    /// In CSS pixels: the size of the page's window as the rectangle is now.
    glm::ivec2 Viewport() const;

    void Paint(const PaintContext& context, const Area& area) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnWheel(Vector2 notches) override;
    Area PageFrame() const override;
    bool ScrollPage(float shares) override;

    Ref<HtmlView> view;

private:
    /// The interface's units for each CSS pixel.
    float Scale() const;
    /// Asks for a layout for the rectangle as it is now, keeps the scrolling within the latest, and answers the page's
    /// size; null while there is none.
    const PageMarks* Fit(const Area& area);
    /// From the page's space to the node's.
    Affine Placement(const Area& area) const;
    void ScrollBy(Vector2 distance);
    void PaintScrollBar(const PaintContext& context, const Area& area, float pageHeight) const;
    Task<> OpenLink(std::string link);

    /// In CSS pixels: how much of the page is hidden to the left, and above.
    Vector2 scrolled{0};
    bool zoomed = false;
    std::optional<double> lastTap;
};

}  // namespace Engine
