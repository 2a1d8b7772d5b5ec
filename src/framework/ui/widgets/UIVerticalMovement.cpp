/*
 * Moves the rectangle to its lowest point on start, then leaves an endless back-and-forth tween to
 * do the rest.
 */
#include "framework/ui/widgets/UIVerticalMovement.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UITween.h"

ENGINE_COMPONENT(UIVerticalMovement);

using namespace Engine;

void UIVerticalMovement::Describe(Fields<UIVerticalMovement>& fields) {
    fields.Add("amplitude", &UIVerticalMovement::amplitude).Add("duration", &UIVerticalMovement::duration);
}

void UIVerticalMovement::OnStart() {
    const Ref<Rect> rect = Rect::Of(GetNode());
    const Vector2 middle = rect->AnchoredPosition();
    // Starting one amplitude low centres the swing on the placed position: y 100 with amplitude 50
    // runs from 50 to 150. A full cycle takes twice `duration`.
    rect->SetAnchoredPosition({middle.x, middle.y - amplitude});
    UITween::MoveY(rect, middle.y + amplitude, duration).Ease(EEase::InOutSine).Loops(Tween::kForever, ELoop::Yoyo);
}
