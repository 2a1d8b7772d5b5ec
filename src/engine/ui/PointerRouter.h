/// Turns the movements of the mouse and of each finger into hovers, presses, clicks and drags.
#pragma once

#include <map>

#include "engine/input/InputEvent.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class UISystem;

class PointerRouter {
public:
    explicit PointerRouter(UISystem& system) : system(system) {}

    /// The node, or its nearest ancestor, that has a handler for presses; false when none has.
    static Ref<Node> PressTarget(const Node* node);

    void Handle(const PointerInput& input);
    void Handle(const WheelInput& input);
    /// The interface may have changed under a mouse that lies still.
    void RefreshHover();
    void ReleaseAll();
    bool IsAnyOverUI() const;

private:
    struct Track {
        PointerEvent event;
        Ref<Node> hovered;
        /// What was hit by the press, until its release or a drag.
        Ref<Node> origin;
        Ref<Node> pressed;
        Ref<Node> dragged;
    };

    void Press(Track& track);
    void Drag(Track& track);
    bool TryBeginDrag(Track& track);
    static void Release(Track& track, bool mayClick);
    static void Hover(Track& track, const Ref<Node>& target);

    UISystem& system;
    std::map<int, Track> tracks;
};

}  // namespace Engine
