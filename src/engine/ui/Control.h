/// The base of what the player operates. One control at a time is selected: the last pressed, or one that the arrow
/// keys reached by its links. Its state tints its whole branch by the theme's colours.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Control : public Component, public PressHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// False also inside a group that is not interactable.
    bool IsInteractable() const;
    /// Switching it off deselects it.
    void SetInteractable(bool value);
    void Select();
    bool IsSelected() const;
    Color StateTint() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// The submit key, while selected and not covered. Keys and buttons go through `Submit`.
    virtual void OnSubmit() {}
    /// A key or button presses it, unless a group that holds it is still opening.
    void Submit();
    /// What the focus ring goes round while it is on this control: by default the control itself.
    virtual const Node* RingedPart() const { return GetNode().Get(); }

    void OnDisabled() override;

    Ref<Control> left;
    Ref<Control> right;
    /// Off for a control that shows its states by itself.
    bool tinted = true;
    /// Takes the focus first when its screen, popup or dialog opens to keys or a pad.
    bool initialFocus = false;
    /// Off for an area that is only there to be tapped, as a dim beside a panel that closes it: keys and pad never stop
    /// on it. What it does belongs to a button that `closes` too, for Escape and the pad's east button.
    bool focusable = true;

private:
    friend class UISystem;

    void SelectionChanged(bool selected);

    /// Optional: shown while it is selected.
    Ref<Node> selectedMark;
    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
};

}  // namespace Engine
