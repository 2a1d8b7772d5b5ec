/*
 * Draws the marks of the view's laid-out page inside the interface, and turns taps, drags and
 * wheel notches into links, zooming and scrolling. Painting, clicking and scrolling each go
 * through Fit, which asks the page to follow the present size and clamps the scrolling to the
 * latest layout; Placement then maps page space to the node with that clamped value. Zooming only
 * changes Scale, and the smaller viewport that results has the page laid out again.
 */
#include "engine/html/HtmlSurface.h"

#include "engine/html/HtmlPage.h"
#include "engine/html/HtmlView.h"
#include "engine/html/PageMarks.h"
#include "engine/platform/Browser.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"

namespace Engine {
namespace {

/// Makes a page's usual 16 pixels the size of the interface's body text.
constexpr float kUnitsPerCssPixel = 1.75f;
constexpr float kZoom = 1.5f;
constexpr double kDoubleTapSeconds = 0.35;
constexpr float kUnitsPerNotch = 120;
constexpr float kBarWidth = 6;
/// Kept free at the right for the scroll bar.
constexpr float kGutter = 20;
constexpr Color kBarColor{1, 1, 1, 0.3f};
/// In CSS pixels: a scroll shorter than this did not move the page.
constexpr float kNegligible = 0.01f;

// The gutter is in interface units, so it comes off before the division. A width of 1070 gives
// 1050 / 1.75 = 600 CSS pixels, or 400 when zoomed.
glm::ivec2 ViewportOf(const Area& area, float scale) {
    return {FloorToInt((area.Size().x - kGutter) / scale), FloorToInt(area.Size().y / scale)};
}

void PaintArea(const PaintContext& context, const Area& area, Color color, const Texture* texture = nullptr) {
    const auto corner = [&](float x, float y) {
        // The vertical texture coordinate is flipped: the area's y grows upwards, so its top edge,
        // y = 1, takes 0.
        return DrawVertex{{context.transform(area.At({x, y})), 0}, {x, 1 - y}, Pack(color * context.tint)};
    };
    context.list.AddQuad(texture, {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
}

void PushClip(const PaintContext& context, const Area& area) {
    const Area mapped = context.transform.Around(area);
    context.list.PushClip(mapped.min, mapped.max);
}

/// `context` is the page's own.
void PaintMark(const PaintContext& context, const PageMark& mark) {
    if (mark.clip) PushClip(context, *mark.clip);
    if (mark.text.empty()) {
        // The page context's pixelsPerUnit already includes Scale, so this is the size on screen:
        // at one pixel for each unit, a picture 100 CSS pixels wide asks for 175.
        const Vector2 pixels = mark.area.Size() * context.pixelsPerUnit;
        PaintArea(context, mark.area, mark.color, mark.sprite ? mark.sprite->TextureFor(pixels) : nullptr);
    } else {
        PaintText(context.list, LayOutText(mark.text, mark.style),
                  {.transform = context.transform * Affine{.origin = mark.area.At({0, 1})},
                   .color = mark.color,
                   .tint = context.tint,
                   .pixelsPerUnit = context.pixelsPerUnit,
                   .onScreen = context.onScreen});
    }
    if (mark.clip) context.list.PopClip();
}

}  // namespace

ENGINE_COMPONENT(HtmlSurface);

void HtmlSurface::Rewind() {
    scrolled = {0, 0};
    zoomed = false;
}

// HtmlView lays a new page out for this size before showing it. It must agree with what Fit asks
// for, or the first paint would start another layout.
glm::ivec2 HtmlSurface::Viewport() const {
    return ViewportOf(GetRect()->LocalArea(), Scale());
}

void HtmlSurface::Paint(const PaintContext& context, const Area& area) {
    if (!view || !view->page) return;
    const PageMarks* laidOut = Fit(area);
    if (!laidOut) return;
    const Affine placement = Placement(area);
    // The window in page space. Marks wholly outside it are skipped, and the clip pushed below
    // trims those that straddle its edge.
    const Area inSight{placement.Undo(area.min), placement.Undo(area.max)};
    const PaintContext onPage{context.list, context.transform * placement, context.tint,
                              context.pixelsPerUnit * Scale(), context.onScreen};

    PushClip(context, area);
    for (const PageMark& mark : laidOut->marks) {
        if (!mark.area.Within(inSight).IsEmpty()) PaintMark(onPage, mark);
    }
    context.list.PopClip();
    PaintScrollBar(context, area, laidOut->size.y);
}

void HtmlSurface::PaintScrollBar(const PaintContext& context, const Area& area, float pageHeight) const {
    const float shown = area.Size().y / Scale();
    // A page up to one CSS pixel taller than the window gets no bar.
    if (pageHeight <= shown + 1) return;
    // The bar covers the shown share of the page. With 400 of 1600 CSS pixels shown in a 700 unit
    // area it is 175 units long, and scrolled by 400 it starts a quarter of the way down.
    const Vector2 top = area.At({1, 1 - scrolled.y / pageHeight});
    PaintArea(context, {top - Vector2(kBarWidth, area.Size().y * shown / pageHeight), top}, kBarColor);
}

void HtmlSurface::OnPointerClick(const PointerEvent& event) {
    if (!view || !view->page) return;
    const Area area = GetRect()->LocalArea();
    // Clamps the scrolling first, so that Placement below matches what is painted.
    Fit(area);
    const std::string link = view->page->LinkAt(Placement(area).Undo(GetRect()->ScreenToLocal(event.position)));
    if (!link.empty()) {
        OpenLink(link).Forget();
    } else if (lastTap && Time::RealNow() - *lastTap < kDoubleTapSeconds) {
        zoomed = !zoomed;
        // Forgotten, so that a third quick tap starts a new pair instead of zooming back.
        lastTap.reset();
    } else {
        lastTap = Time::RealNow();
    }
}

Task<> HtmlSurface::OpenLink(std::string link) {
    // The view is checked after the wait, as it may have gone meanwhile.
    if (co_await Browser::Open(link) && view) view->linkOpened.Raise(link);
}

void HtmlSurface::OnDrag(const PointerEvent& event) {
    // Two converted points are subtracted, which cancels the node's position and leaves the
    // movement in its own units.
    ScrollBy(GetRect()->ScreenToLocal(event.position) - GetRect()->ScreenToLocal(event.position - event.delta));
}

bool HtmlSurface::OnWheel(Vector2 notches) {
    ScrollBy(-notches * kUnitsPerNotch);
    return true;
}

Area HtmlSurface::PageFrame() const {
    return view && view->page ? GetRect()->ScreenArea() : Area{};
}

bool HtmlSurface::ScrollPage(float shares) {
    if (!view || !view->page) return false;
    // ScrollBy clamps, so comparing before and after shows whether the page was already at its
    // end.
    const Vector2 before = scrolled;
    ScrollBy({0, shares * GetRect()->LocalArea().Size().y});
    return glm::distance(before, scrolled) > kNegligible;
}

/// `distance` is how far the page moves.
void HtmlSurface::ScrollBy(Vector2 distance) {
    if (!view || !view->page) return;
    // Dragging up moves the page up and so hides more above: y adds to the scrolling while x takes
    // from it.
    scrolled += Vector2(-distance.x, distance.y) / Scale();
    Fit(GetRect()->LocalArea());
}

float HtmlSurface::Scale() const {
    return kUnitsPerCssPixel * (zoomed ? kZoom : 1);
}

const PageMarks* HtmlSurface::Fit(const Area& area) {
    // Callers must have checked the view and its page. The marks below may still be those of an
    // earlier size, which stay in use until the new layout is done.
    view->page->Follow(ViewportOf(area, Scale()));
    const PageMarks* laidOut = view->page->Marks();
    // The lower bound is applied last: a page 300 high in a window of 400 gives -100, which
    // becomes 0 and keeps it at the top.
    if (laidOut) scrolled = glm::max(glm::min(scrolled, laidOut->size - area.Size() / Scale()), 0.0f);
    return laidOut;
}

Affine HtmlSurface::Placement(const Area& area) const {
    // Page space has its origin at the page's top left corner, with y growing upwards, so
    // scrolling down raises that origin above the area's top.
    return {{Scale(), 0}, {0, Scale()}, area.At({0, 1}) + Vector2(-scrolled.x, scrolled.y) * Scale()};
}

}  // namespace Engine
