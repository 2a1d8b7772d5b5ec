/*
 * Maps one scroll distance to slots along a repeating strip and keeps nodes switched on only for
 * the slots in view. Drags and glides just change `scrolled`; ShowCells, run on each late update,
 * then drops, fetches and places cells to match. Reload builds `starts`, the running sum of widths
 * that the slot arithmetic searches and divides by, so it must follow a change in the source's
 * counts or widths.
 */
#include "engine/ui/LoopScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Registration.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Rect.h"

namespace Engine {
namespace {

/// A drag this long turns to the next cell, even if the old one is still nearer.
constexpr float kFlickDistance = 60;
/// A cell that shows less than this is out of view.
constexpr float kSliver = 0.5f;

}  // namespace

ENGINE_COMPONENT(LoopScroller);

void LoopScroller::Describe(Fields<LoopScroller>& fields) {
    fields.Add("loop", &LoopScroller::loop).Add("snap", &LoopScroller::snap);
    fields.Add("spacing", &LoopScroller::spacing).Add("snapSeconds", &LoopScroller::snapSeconds);
}

void LoopScroller::SetSource(Ref<CellSource> value) {
    source = std::move(value);
    Reload();
}

void LoopScroller::Reload() {
    glide.Kill();
    for (const auto& [slot, node] : std::exchange(shown, {})) Recycle(node);
    starts = {0};
    const int count = source ? source->CellCount() : 0;
    for (int index = 0; index < count; ++index) {
        // Entries lie at least 1 apart, so `starts` strictly rises and its last entry can be
        // divided by once there are cells.
        starts.push_back(starts.back() + std::max(source->CellWidth(index) + spacing, 1.0f));
    }
    scrolled = 0;
    ShowCells();
}

Ref<Node> LoopScroller::TakeCell(const Ref<Node>& cellTemplate) {
    // Being switched off is what marks a cell as free, so a source must not deactivate a node that
    // is still shown, or it may be handed out twice.
    const auto idle = std::find_if(cells.begin(), cells.end(), [&](const Cell& cell) {
        return cell.origin == cellTemplate.Id() && cell.node && !cell.node->IsSwitchedOn();
    });
    Ref<Node> node = idle != cells.end() ? idle->node : nullptr;
    if (!node) {
        node = cellTemplate->Instantiate(Container());
        cells.push_back({node, cellTemplate.Id()});
    }
    node->SetActive(true);
    return node;
}

Ref<Node> LoopScroller::Container() {
    if (!container) {
        container = Node::Create("Cells", GetNode());
        container->PlaceFirst();
        container->AddComponent<Mask>();
    }
    return container;
}

void LoopScroller::JumpTo(int index, EEase ease, float seconds, std::function<void()> done) {
    glide.Kill();
    float target = 0;
    if (Count() > 0) {
        ForgetLaps();
        target = starts[Clamp(index, 0, Count() - 1)];
        // When both ways round are as long, it goes forward.
        if (loop) target += std::floor((scrolled + kSliver - target) / starts.back() + 0.5f) * starts.back();
    }
    GlideTo(target, ease, seconds);
    if (done) glide.OnKill(std::move(done));
}

int LoopScroller::CurrentIndex() const {
    return Count() > 0 ? IndexOf(NearestSlot()) : 0;
}

Ref<Node> LoopScroller::CurrentCell() {
    if (Count() == 0) return nullptr;
    ShowCells();
    const auto cell = shown.find(NearestSlot());
    return cell != shown.end() ? cell->second : nullptr;
}

void LoopScroller::OnBeginDrag(const PointerEvent&) {
    glide.Kill();
    scrolledAtDragStart = scrolled;
}

void LoopScroller::OnDrag(const PointerEvent& event) {
    const Ref<Rect> view = Rect::Of(Container());
    const float dragged = view->ScreenToLocal(event.position).x - view->ScreenToLocal(event.pressPosition).x;
    scrolled = Held(scrolledAtDragStart - dragged);
}

void LoopScroller::OnEndDrag(const PointerEvent&) {
    if (!snap || Count() == 0) return;
    int slot = NearestSlot();
    const float travelled = scrolled - scrolledAtDragStart;
    // The second test keeps a long drag from skipping a cell. From rest on cells 300 wide, a drag
    // of 80 is still nearest the old cell and turns one on; a drag of 200 is already nearest the
    // next and stays there.
    if (std::abs(travelled) > kFlickDistance && std::abs(StartOf(slot) - scrolledAtDragStart) < kFlickDistance) {
        slot += travelled > 0 ? 1 : -1;
    }
    if (!loop) slot = Clamp(slot, 0, Count() - 1);
    GlideTo(StartOf(slot), EEase::OutQuad, snapSeconds);
    glide.OnComplete([this, index = IndexOf(slot)] { snapped.Raise(index); });
}

int LoopScroller::IndexOf(int slot) const {
    return (slot % Count() + Count()) % Count();
}

float LoopScroller::StartOf(int slot) const {
    // Taking the index off first makes the division exact below zero: with 3 cells, slot -1 has
    // index 2 and lap -1.
    const int laps = (slot - IndexOf(slot)) / Count();
    return static_cast<float>(laps) * starts.back() + starts[IndexOf(slot)];
}

int LoopScroller::SlotAt(float distance) const {
    // Needs at least one cell, since the length is 0 without any. Rounding down puts -50 in a ring
    // of 300 on lap -1, at 250.
    const int laps = FloorToInt(distance / starts.back());
    const auto after =
        std::upper_bound(starts.begin(), starts.end(), distance - static_cast<float>(laps) * starts.back());
    return laps * Count() + static_cast<int>(after - starts.begin()) - 1;
}

int LoopScroller::NearestSlot() const {
    const int slot = SlotAt(scrolled);
    return scrolled - StartOf(slot) > StartOf(slot + 1) - scrolled ? slot + 1 : slot;
}

float LoopScroller::Held(float distance) {
    if (loop) return distance;
    // The gap after the last cell does not count, and a strip narrower than the view stays at 0.
    return Clamp(distance, 0.0f, std::max(starts.back() - spacing - Rect::Of(Container())->Width(), 0.0f));
}

// A ring that turns for hours would otherwise run out of precision.
void LoopScroller::ForgetLaps() {
    const int laps = FloorToInt(scrolled / starts.back());
    scrolled -= static_cast<float>(laps) * starts.back();
    // The keys shift with the distance so that nodes keep their cells: with 3 cells in a ring of
    // 300, 650 becomes 50 and slot 7 becomes 1.
    for (const auto& [slot, node] : std::exchange(shown, {})) shown[slot - laps * Count()] = node;
}

void LoopScroller::GlideTo(float distance, EEase ease, float seconds) {
    glide = Tween::Value(this, scrolled, Held(distance), seconds, [this](float value) { scrolled = value; }).Ease(ease);
}

void LoopScroller::ShowCells() {
    if (Count() == 0 || !source) return;
    // A slot includes the gap after its cell; adding the spacing passes over a slot with only its
    // gap left in view.
    const int first = SlotAt(scrolled + spacing + kSliver);
    const int reach = SlotAt(scrolled + Rect::Of(Container())->Width() - kSliver);
    const int last = loop ? reach : std::min(reach, Count() - 1);
    // Recycling comes before the loop below so that TakeCell can reuse these nodes in the same
    // pass.
    std::erase_if(shown, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first > last;
        if (gone) Recycle(entry.second);
        return gone;
    });

    for (int slot = first; slot <= last; ++slot) {
        if (!shown.contains(slot)) shown[slot] = source->CellAt(*this, IndexOf(slot));
        const Ref<Rect> rect = Rect::Of(shown[slot]);
        if (!rect) continue;
        const float width = starts[IndexOf(slot) + 1] - starts[IndexOf(slot)] - spacing;
        rect->SetAnchors({{0, 0}, {0, 1}});
        rect->SetPivot(Vector2(0.5f));
        rect->SetWidth(width);
        // The pivot is in the middle, hence the half width.
        rect->SetAnchoredPosition({StartOf(slot) - scrolled + width / 2, 0});
    }
}

void LoopScroller::Recycle(const Ref<Node>& node) {
    if (node) node->SetActive(false);
}

}  // namespace Engine
