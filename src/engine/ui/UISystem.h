/// The run's canvases, and what the pointer and the keys do to them. Use it as `Shared<UISystem>()`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/ui/Geometry.h"

namespace Engine {

class Canvas;
class Control;
class Navigator;
class PointerRouter;
class TextField;
struct UIItem;

/// A node that is on the screen: active, not faded out and not wholly cut away.
struct ShownNode {
    Ref<Node> node;
    /// In pixels, after masks and the screen's edges.
    Area area;
};

class UISystem final : public Painter, private InputFilter {
public:
    UISystem();
    ~UISystem();

    /// The topmost node that blocks the pointer there; false over nothing.
    Ref<Node> HitTest(Vector2 screenPoint);
    /// Whether a press there would reach the node's own handlers, or those of the control that it is part of.
    bool Reaches(Vector2 screenPoint, const Node& node);
    /// The same, at the middle of the node's rectangle.
    bool Reaches(Node& node);
    /// The mouse, or any finger that is down.
    bool IsPointerOverUI();
    /// In painting order.
    std::vector<ShownNode> ShownNodes();

    const Ref<Control>& Selected() const { return selected; }
    /// Null selects nothing.
    void Select(Control* control);
    /// The selected text field, unless something covers it.
    Ref<TextField> FieldBeingEdited();
    /// The selected control while keys can reach it, which is when the ring shows it if keys or a pad are in use.
    Ref<Control> Focused();
    bool IsFocusRingShown() const;
    /// What the ring goes round now, in screen pixels: the focused control, or the part of it that a press chooses;
    /// empty while no ring is drawn.
    Area FocusRingArea();
    /// What the arrow keys and Tab can reach now, in reading order: the topmost layer that takes input.
    std::vector<Ref<Control>> NavigableControls();
    /// For a game's handler of steps that leaves a direction to the interface: the focus moves as the arrow key would
    /// move it, and the ring shows, although the game took the key.
    void MoveFocus(Vector2 direction);
    /// A screen, popup or dialog has appeared over what was there. What the player holds presses nothing in it until
    /// let go and pressed again; and while keys or a pad are in use, the ring shows on its first control at once, also
    /// where the game opened the view by itself, so that the first press acts there.
    void ViewAppeared();
    /// For a game's handler of a key that acts on the focused control itself, as a menu that presses its own items
    /// does: the ring stays, although the game took the key. A handler that selects a control needs no call.
    void KeepFocusShown() { focusMovedForGame = true; }

    void PaintScreen(DrawList& list) override;
    void PaintWorld(const Camera& camera, DrawList& list) override;

    /// How many rectangles have placed their children so far in this run.
    std::int64_t layoutCount = 0;

private:
    friend class Canvas;
    friend class Navigator;

    bool Intercept(const InputEvent& event) override;
    void HandleUnclaimed(const KeyInput& press) override;
    void HandleClaimed(const KeyInput& press) override;
    void FinishInput() override;
    void ReleasePointers() override;

    bool SendToTextField(const InputEvent& event);
    bool ClickCloseButton();
    void ResolveLayouts();
    /// From the bottom up, and laid out.
    std::vector<UIItem> ScreenItems();

    std::vector<Ref<Canvas>> canvases;
    Ref<Control> selected;
    std::unique_ptr<PointerRouter> pointers;
    std::unique_ptr<Navigator> navigator;
    /// The game moved the focus in answer to this frame's key, which therefore leaves the ring shown.
    bool focusMovedForGame = false;
    /// Before the key that the game is answering.
    Ref<Control> selectedBeforeKey;
};

}  // namespace Engine
