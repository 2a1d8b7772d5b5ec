/// A horizontal strip that keeps only the cells in view, and can run in a ring and settle on a cell.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class LoopScroller;
class Rect;

/// A component that tells a scroller what it shows.
class CellSource {
public:
    virtual int CellCount() const = 0;
    virtual float CellWidth(int index) const = 0;
    /// A node from `scroller.TakeCell`, filled for that index.
    virtual Ref<Node> CellAt(LoopScroller& scroller, int index) = 0;

protected:
    ~CellSource() = default;
};

class LoopScroller : public Component, public DragHandler {
public:
    static void Describe(Fields<LoopScroller>& fields);

    /// Also reloads.
    void SetSource(Ref<CellSource> value);
    /// Asks the source anew, and goes back to the start.
    void Reload();
    /// An active copy of the template: a recycled one if there is any.
    Ref<Node> TakeCell(const Ref<Node>& cellTemplate);
    /// The parent of the cells. It fills its own parent, and may be moved under another.
    Ref<Node> Container();

    /// Brings a cell to the left edge, the shorter way round, in scaled time. `done` runs however the jump ends.
    void JumpTo(int index, EEase ease = EEase::Linear, float seconds = 0, std::function<void()> done = {});
    /// The cell nearest to the left edge; 0 when there are none.
    int CurrentIndex() const;
    /// The node that shows that cell, placed where the strip stands now; none when there are no cells.
    Ref<Node> CurrentCell();

    void OnLateUpdate() override { ShowCells(); }
    bool AcceptsDrag(const PointerEvent&) override { return Count() > 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// It has settled on this index after a drag.
    Event<int> snapped;

private:
    struct Cell {
        Ref<Node> node;
        InstanceId origin = 0;
    };

    int Count() const { return static_cast<int>(starts.size()) - 1; }
    /// A slot numbers the cells along the unrolled ring, so it may be negative or beyond the count.
    int IndexOf(int slot) const;
    float StartOf(int slot) const;
    int SlotAt(float distance) const;
    int NearestSlot() const;
    float Held(float distance);
    void ForgetLaps();
    void GlideTo(float distance, EEase ease, float seconds);
    void ShowCells();
    void Recycle(const Ref<Node>& node);

    bool loop = true;
    bool snap = true;
    float spacing = 0;
    float snapSeconds = 0.2f;

    Ref<CellSource> source;
    Ref<Node> container;
    /// Where each cell begins, and after them the length of the whole.
    std::vector<float> starts{0};
    std::vector<Cell> cells;
    std::map<int, Ref<Node>> shown;
    float scrolled = 0;
    float scrolledAtDragStart = 0;
    Tween glide;
};

}  // namespace Engine
