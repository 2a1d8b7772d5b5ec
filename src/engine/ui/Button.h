/// A control that is clicked.
#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    /// Raises `clicked` if the button is active and interactable. The submit and close keys come through here too.
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { OnPointerClick({}); }

    Event<> clicked;
    /// Escape clicks the topmost such button that nothing covers.
    bool closes = false;
};

}  // namespace Engine
