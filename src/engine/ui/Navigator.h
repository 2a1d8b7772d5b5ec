/// Moves the focus among the controls by keys and pad: to the nearest in a direction, in reading order, by pages; and
/// gives a screen, popup or dialog that opens its first control, and the control that opened it back when it closes.
/// Only what a tap would reach now takes part, which is the topmost layer that takes input, and nothing under an
/// overlay; and never an area that its template says is only there to be tapped.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"
#include "engine/ui/Geometry.h"

namespace Engine {

class Control;
class DrawList;
class PageScroller;
class ScrollView;
class UISystem;
struct UIItem;

class Navigator {
public:
    explicit Navigator(UISystem& system) : system(system) {}

    /// True when the press was one of the keys that move the focus.
    bool Handle(const KeyInput& press);
    /// The focus has to be shown from now on, as it is while keys or a pad are in use.
    void ShowRing() { ringShown = true; }
    /// A pointer press, or a key that the game took for itself.
    void HideRing() { ringShown = false; }
    bool IsRingShown() const { return ringShown; }
    /// As an arrow key would, and it shows the ring.
    void Move(Vector2 direction) {
        ringShown = true;
        Step(direction);
    }
    /// Shows the ring, on the first control of the topmost layer when the focus is not there.
    void Reveal();
    /// For a view that has just appeared: the ring shows, and the focus goes to the view's first control as soon as
    /// that can be reached. Not while the game has the arrows, which shows its own choice.
    void ShowRingOnTop() {
        if (!GameHasTheArrows()) ringShown = true;
    }
    /// The control that Escape took out of editing, which the focus should not go straight back to.
    void Forget(const Control* control);

    /// Once a frame, after the updates: while the ring is shown, a focus that can no longer be reached goes back to
    /// the last one that can, or to the first control of what is now on top.
    void KeepFocus();
    /// The controls that keys can reach now, in the order that Tab takes: as the screen reads, row by row from the
    /// top and from left to right within a row.
    std::vector<Ref<Control>> Reachable();
    /// Whether keys can reach this control now.
    bool CanReach(const Control& control);
    void PaintRing(const std::vector<UIItem>& items, DrawList& list);
    /// Where the ring is drawn, inside its gap; empty while it is not.
    Area RingArea();

private:
    /// A control, and where it stood, which finds it again in a view that was built anew.
    struct Seen {
        Ref<Control> control;
        std::string path;
    };
    /// A screen, popup or dialog that opened over the focus, and what had the focus in it lately, the latest last.
    struct Layer {
        /// In the layer below; none for the bottom one.
        std::optional<Seen> opener;
        std::vector<Seen> recent;
    };

    struct Target {
        Ref<Control> control;
        /// On the screen, also where a scroll view hides it.
        Area area;
        Ref<ScrollView> scroller;
    };

    std::vector<Target> Targets();
    /// The item that the ring goes round; none while it is not drawn.
    const UIItem* RingedItem(const std::vector<UIItem>& items);
    std::optional<Target> TargetOf(const std::vector<UIItem>& items, std::size_t index);
    std::optional<Target> Current();
    void Step(Vector2 direction);
    void Cycle(int step);
    void Page(int direction);
    /// The topmost page that can be reached and holds no control, such as a page of text or a web page.
    Ref<PageScroller> TextPage();
    void FocusFirst(const std::vector<Target>& targets);
    void Focus(const Target& target);
    void Remember(const Ref<Control>& control);
    /// Back to a control that had the focus, or that opened a layer which has closed since.
    bool FocusAgain(const std::vector<Target>& targets);
    void StepTab(int direction);

    static bool GameHasTheArrows();

    UISystem& system;
    bool ringShown = false;
    /// From the bottom up; never empty.
    std::vector<Layer> layers{1};
};

}  // namespace Engine
