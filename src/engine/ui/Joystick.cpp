/*
 * Turns presses and drags into a direction no longer than 1. Every change passes through Steer,
 * which moves the knob, feeds the input and raises `moved`, and ignores a value that is already
 * set.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"

namespace Engine {

ENGINE_COMPONENT(Joystick);

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Add("base", &Joystick::base).Add("knob", &Joystick::knob).Add("reach", &Joystick::reach);
    fields.Add("follows", &Joystick::follows);
}

void Joystick::ShowDirection(Vector2 value) {
    knob->SetAnchoredPosition(ClampLength(value, 1) * reach);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    // The resting place is stored once per hold, so another press can't overwrite it with a moved
    // position.
    if (follows && !restingPlace) {
        restingPlace = base->AnchoredPosition();
        base->SetAnchoredPosition(*restingPlace + base->ScreenToLocal(event.position) - base->LocalArea().Center());
    }
    FollowPointer(event);
}

void Joystick::FollowPointer(const PointerEvent& event) {
    // With a reach of 100, a finger 50 units from the centre gives a length of 0.5.
    Steer(ClampLength((base->ScreenToLocal(event.position) - base->LocalArea().Center()) / reach, 1));
}

void Joystick::Steer(Vector2 value) {
    if (std::exchange(direction, value) == value) return;
    ShowDirection(value);
    Shared<Input>().Feed(StickInput{EStick::TouchStick, value});
    moved.Raise(value);
}

void Joystick::Release() {
    // Emptying the resting place makes a second release harmless.
    if (restingPlace) base->SetAnchoredPosition(*std::exchange(restingPlace, std::nullopt));
    Steer(Vector2(0));
}

}  // namespace Engine
