/// A control that a click switches on and off.
#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Toggle : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return on; }
    /// Raises `changed` if the value differs.
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    void OnCreated() override { SetOnWithoutNotify(on); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { OnPointerClick({}); }
    /// The part that shows the choice which a press would make, when the template names the two.
    const Node* RingedPart() const override;

    Event<bool> changed;

private:
    bool on = false;
    /// Shown while it is on; optional.
    Ref<Node> onMark;
    /// Optional, for a switch between two choices: the parts that show each, of which the ring surrounds the one
    /// that a press would choose.
    Ref<Node> onChoice;
    Ref<Node> offChoice;
};

}  // namespace Engine
