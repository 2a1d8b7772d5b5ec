/// A value between two ends, from left to right. One that is not interactable is a bar.
#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Rect;

class Slider : public Control, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return value; }
    /// Held within the ends. Raises `changed` if the value differs.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    /// By tenths of the range, as the arrow keys do.
    void Nudge(int steps);

    void OnCreated() override { ShowValue(); }
    bool AcceptsPress() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent&) override { return IsInteractable(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override { FollowPointer(event); }

    Event<float> changed;

private:
    void FollowPointer(const PointerEvent& event);
    void ShowValue();

    float min = 0;
    float max = 1;
    float value = 0;
    /// Stretched over, and moved along, their parents. Both are optional.
    Ref<Rect> fill;
    Ref<Rect> handle;
};

}  // namespace Engine
