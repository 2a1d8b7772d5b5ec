/// The on-screen stick. A press anywhere in its rectangle steers it, and it acts as the "TouchStick" of the action
/// maps.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Rect;

class Joystick : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Fields<Joystick>& fields);

    /// What the finger asks for; no longer than 1.
    Vector2 Direction() const { return direction; }
    /// Moves the knob, and tells nobody.
    void ShowDirection(Vector2 value);

    void OnDisabled() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override { FollowPointer(event); }

    /// Also with zero, on release.
    Event<Vector2> moved;

private:
    void FollowPointer(const PointerEvent& event);
    void Steer(Vector2 value);
    void Release();

    Ref<Rect> base;
    /// A centred child of the base.
    Ref<Rect> knob;
    /// How far the knob travels.
    float reach = 100;
    /// Whether the base comes to where the finger lands.
    bool follows = false;

    Vector2 direction;
    std::optional<Vector2> restingPlace;
};

}  // namespace Engine
