#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"

namespace Engine {
namespace {

constexpr float kNudges = 10;

}  // namespace

ENGINE_COMPONENT(Slider);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>().Add("min", &Slider::min).Add("max", &Slider::max).Add("value", &Slider::value);
    fields.Add("fill", &Slider::fill).Add("handle", &Slider::handle).Add("changed", &Slider::changed);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before) changed.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    value = std::isnan(wanted) ? min : Clamp(wanted, min, max);
    ShowValue();
}

void Slider::Nudge(int steps) {
    if (IsInteractable()) SetValue(value + static_cast<float>(steps) * (max - min) / kNudges);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Ref<Rect>& mover = handle ? handle : fill;
    const Ref<Rect> track = Rect::Of(mover ? mover->GetNode()->Parent() : GetNode());
    const Area area = track->LocalArea();
    SetValue(Lerp(min, max, InverseLerp(area.min.x, area.max.x, track->ScreenToLocal(event.position).x)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(min, max, value);
    if (fill) {
        fill->SetAnchors({{0, 0}, {share, 1}});
        // At zero it no longer stretches, and would take its picture's width.
        fill->SetWidth(0);
    }
    if (handle) {
        handle->SetPivot(Vector2(0.5f));
        handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
    }
}

}  // namespace Engine
