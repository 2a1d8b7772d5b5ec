/*
 * Collects the canvases' contents into lists of items ordered from the bottom up, which painting,
 * hit tests and `ShownNodes` all work from. Painting runs through such a list forwards and hit
 * tests run through it backwards, so that what is drawn last is hit first. Screen canvases share
 * one list in pixels, while a canvas in the world gets its own for each camera that shows it.
 * Layouts are resolved before items are collected.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIWalk.h"

namespace Engine {
namespace {

Area WholeScreen() {
    return {Vector2(0), Screen::Size()};
}

Node* NodeOf(const UIItem& item) {
    return item.rect->GetNode();
}

bool IsShownRoot(const Canvas& canvas, ECanvasSpace space) {
    return canvas.space == space && canvas.IsRoot();
}

/// How fine a canvas in the world must be drawn for this camera; nothing when it is out of sight.
std::optional<float> PixelsPerUnit(const Camera& camera, const Node& canvas) {
    const Vector3 center = camera.WorldToScreenPoint(canvas.Position());
    // A center at or behind the camera is out of sight. The margin of half the screen's height is
    // there because only the center is tested, and a canvas centered just outside may still reach
    // in.
    if (center.z <= 0 || !WholeScreen().Grown(Screen::Size().y / 2).Contains(Vector2(center))) return std::nullopt;
    // One unit to the right in the canvas's own space, so the distance between the two points is
    // the pixels that a unit covers.
    const Vector3 beside = camera.WorldToScreenPoint(canvas.ToWorld(kRight));
    const float exact = glm::distance(Vector2(center), Vector2(beside));
    // Also turns away a NaN, which no comparison accepts, before the logarithm.
    if (!(exact > 0)) return std::nullopt;
    // In half octaves, so that a sign that moves does not ask for new glyphs in every frame.
    return std::exp2(std::ceil(std::log2(exact) * 2) / 2);
}

}  // namespace

UISystem::UISystem() : pointers(std::make_unique<PointerRouter>(*this)), navigator(std::make_unique<Navigator>(*this)) {
    Shared<Input>().SetFilter(this);
    Shared<Graphics>().AddPainter(*this);
    Application::Current().AddStep(EPhase::Presentation, [this] { ResolveLayouts(); });
}

// Defined here, where `PointerRouter` and `Navigator` are complete types, as the unique pointers
// need to delete them.
UISystem::~UISystem() = default;

// Painting and hit tests would do this for themselves; it is for those who read a node's position.
void UISystem::ResolveLayouts() {
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->space == ECanvasSpace::Screen) Rect::Of(canvas->GetNode())->ResolveLayout();
    }
}

std::vector<UIItem> UISystem::ScreenItems() {
    ResolveLayouts();
    std::vector<UIItem> items;
    for (const Ref<Canvas>& canvas : canvases) {
        if (!IsShownRoot(*canvas, ECanvasSpace::Screen)) continue;
        const Ref<Node>& node = canvas->GetNode();
        UIWalk::Collect(*Rect::Of(node), Affine::Flatten(node->WorldMatrix()), canvas->ScaleFactor(), items);
    }
    // Joins the items of all the screen canvases into one order.
    UIWalk::SortByDepth(items);
    return items;
}

Ref<Node> UISystem::HitTest(Vector2 screenPoint) {
    const std::vector<UIItem> items = ScreenItems();
    const auto hit = std::find_if(items.rbegin(), items.rend(),
                                  [&](const UIItem& item) { return UIWalk::IsHit(item, screenPoint); });
    return hit == items.rend() ? nullptr : NodeOf(*hit);
}

bool UISystem::Reaches(Vector2 screenPoint, const Node& node) {
    const Ref<Node> hit = HitTest(screenPoint);
    if (hit && hit->IsInside(&node)) return true;
    // For a part of a control, it is enough that the press lands on the same control, even if
    // another of its parts was hit.
    if (const Ref<Node> target = PointerRouter::PressTarget(&node)) return PointerRouter::PressTarget(hit) == target;

    // A plain label lets the press through to whatever lies beneath it, but what lies above it covers it.
    const std::vector<UIItem> items = ScreenItems();
    // Going down from the top, whichever comes first decides: the node itself, or the one that
    // blocks the pointer there.
    const auto topmost = std::find_if(items.rbegin(), items.rend(),
                                      [&](const UIItem& item) { return NodeOf(item) == &node || hit == NodeOf(item); });
    return topmost != items.rend() && NodeOf(*topmost) == &node;
}

bool UISystem::Reaches(Node& node) {
    return Reaches(Rect::Of(&node)->ScreenArea().Center(), node);
}

bool UISystem::IsPointerOverUI() {
    return pointers->IsAnyOverUI();
}

std::vector<ShownNode> UISystem::ShownNodes() {
    std::vector<ShownNode> shown;
    for (const UIItem& item : ScreenItems()) {
        const Area area = item.Bounds().Within(WholeScreen());
        if (item.tint.a > 0 && !area.IsEmpty()) shown.push_back({NodeOf(item), area});
    }
    return shown;
}

void UISystem::PaintScreen(DrawList& list) {
    const std::vector<UIItem> items = ScreenItems();
    UIWalk::Paint(items, list, true);
    // After the items, so that the ring lies over them.
    navigator->PaintRing(items, list);
}

void UISystem::PaintWorld(const Camera& camera, DrawList& list) {
    std::vector<UIItem> items;
    for (const Ref<Canvas>& canvas : canvases) {
        if (!IsShownRoot(*canvas, ECanvasSpace::World)) continue;
        Node& node = *canvas->GetNode();
        // A canvas that names a camera is painted for that one alone, whatever its layer;
        // otherwise the camera's layers decide.
        if (canvas->worldCamera ? canvas->worldCamera != &camera : !camera.layers.Contains(node.Layer())) continue;
        const std::optional<float> pixelsPerUnit = PixelsPerUnit(camera, node);
        if (!pixelsPerUnit) continue;

        Rect& rect = *Rect::Of(&node);
        rect.ResolveLayout();
        items.clear();
        // Collected in the canvas's own units, since the list's transform below places them in the
        // world.
        UIWalk::Collect(rect, {}, *pixelsPerUnit, items);
        list.SetTransform(node.WorldMatrix());
        UIWalk::Paint(items, list, false);
    }
    // Keeps the last canvas's transform from applying to what is painted next.
    list.SetTransform(std::nullopt);
}

}  // namespace Engine
