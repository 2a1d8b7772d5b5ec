/// How components hear the mouse and fingers: they inherit one or both of these beside `Component`. An event goes to
/// the enabled handlers of the node that was hit, or of its nearest ancestor that has any. A node with a handler is
/// hit anywhere in its rectangle, painted or not.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

struct PointerEvent {
    /// In pixels from the bottom left of the screen.
    Vector2 position;
    /// Since the last event of this drag, or since the press.
    Vector2 delta;
    Vector2 pressPosition;
    /// What lies under the pointer now; false over nothing.
    Ref<Node> over;
};

class PressHandler {
public:
    /// False leaves presses to the ancestors.
    virtual bool AcceptsPress() const { return true; }
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when another node's drag takes the pointer away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if that was over the same node and no drag began.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// When all of a node's handlers decline, the drag is offered to its ancestors.
    virtual bool AcceptsDrag(const PointerEvent&) { return true; }
    /// Whether the drag begins with the first movement, and not only after a slip's distance.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Positive is right and up. False passes it on to the ancestors.
    virtual bool OnWheel(Vector2 /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

}  // namespace Engine
