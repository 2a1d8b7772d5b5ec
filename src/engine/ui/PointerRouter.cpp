/*
 * Turns raw pointer and wheel input into enter, exit, down, up, click and drag callbacks on nodes.
 * Each pointer has its own track of what it hovers, has pressed and drags. Handle updates the
 * position and the hover first and only then presses, drags or releases, because those steps read
 * the result. A press remembers both the node that was hit, where the search for a drag begins,
 * and the node that hears the press.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

/// A press that strays less than this many pixels is still a click.
constexpr float kSlipDistance = 10;

template <class Handler>
std::vector<Ref<Handler>> HandlersOf(const Node* node) {
    // The list is complete before any handler is called, so a callback that changes the node's
    // components does not disturb the loop in Send.
    std::vector<Ref<Handler>> handlers;
    if (!node) return handlers;
    for (const auto& component : node->ComponentList()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsAtWork()) handlers.emplace_back(handler);
    }
    return handlers;
}

template <class Handler>
void Send(const Node* node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Handler>& handler : HandlersOf<Handler>(node)) {
        Guarded([&] { ((*handler).*callback)(event); });
    }
}

template <class Handler, class Question>
bool AnyAgrees(const Node* node, Question question) {
    bool agreed = false;
    // The |= asks every handler even after one has agreed, so a wheel turn reaches all the drag
    // handlers of the node.
    for (const Ref<Handler>& handler : HandlersOf<Handler>(node)) Guarded([&] { agreed |= question(*handler); });
    return agreed;
}

}  // namespace

Ref<Node> PointerRouter::PressTarget(const Node* node) {
    while (node && !AnyAgrees<PressHandler>(node, std::mem_fn(&PressHandler::AcceptsPress))) node = node->Parent();
    return const_cast<Node*>(node);
}

void PointerRouter::Handle(const PointerInput& input) {
    Track& track = tracks[input.pointer];
    const bool isMouse = input.pointer == kMousePointer;
    const bool leaves = input.phase == EPointerPhase::Leave;
    // The window keeps a held mouse when it strays outside, and its release is still to come.
    if (leaves && isMouse && (track.origin || track.dragged)) return;

    if (!leaves) {
        track.event.delta = input.position - track.event.position;
        track.event.position = input.position;
    }
    track.event.over = leaves ? nullptr : system.HitTest(input.position);
    Hover(track, PressTarget(track.event.over));

    switch (input.phase) {
        case EPointerPhase::Down: return Press(track);
        case EPointerPhase::Move: return Drag(track);
        case EPointerPhase::Up:
        case EPointerPhase::Leave: Release(track, !leaves);
    }
    // The mouse goes on hovering after its button is up, so its track stays; a finger is gone once
    // lifted, and its track is dropped.
    if (isMouse && !leaves) return;
    Hover(track, nullptr);
    tracks.erase(input.pointer);
}

void PointerRouter::Handle(const WheelInput& input) {
    const auto mouse = tracks.find(kMousePointer);
    if (mouse == tracks.end()) return;
    for (Ref<Node> node = system.HitTest(mouse->second.event.position); node; node = node->Parent()) {
        if (AnyAgrees<DragHandler>(node, [&](DragHandler& handler) { return handler.OnWheel(input.notches); })) return;
    }
}

void PointerRouter::RefreshHover() {
    for (auto& [pointer, track] : tracks) {
        track.event.over = system.HitTest(track.event.position);
        Hover(track, PressTarget(track.event.over));
    }
}

void PointerRouter::ReleaseAll() {
    // The map is emptied before any callback runs, so one that comes back to the router finds no
    // tracks and cannot change the map being walked.
    for (auto& [pointer, track] : std::exchange(tracks, {})) {
        Release(track, false);
        Hover(track, nullptr);
    }
}

bool PointerRouter::IsAnyOverUI() const {
    return std::any_of(tracks.begin(), tracks.end(),
                       [](const auto& entry) { return entry.second.event.over != nullptr; });
}

void PointerRouter::Press(Track& track) {
    Release(track, false);
    track.event.pressPosition = track.event.position;
    track.event.delta = Vector2(0);
    track.origin = track.event.over;
    track.pressed = track.hovered;

    const Ref<Control>& selected = system.Selected();
    // Done before OnPointerDown, so that a control that selects itself there keeps the focus.
    if (selected && selected->GetNode() != track.pressed) system.Select(nullptr);
    Send(track.pressed, &PressHandler::OnPointerDown, track.event);
}

void PointerRouter::Drag(Track& track) {
    if (track.dragged || TryBeginDrag(track)) Send(track.dragged, &DragHandler::OnDrag, track.event);
}

bool PointerRouter::TryBeginDrag(Track& track) {
    PointerEvent& event = track.event;
    // Measured from the press, so that the first drag event makes up for the slip: after moves of
    // 4 and 8 pixels the same way it reports 12, which passes the limit of 10.
    event.delta = event.position - event.pressPosition;
    const bool slipsOnly = glm::length(event.delta) < kSlipDistance;
    const auto takes = [&](DragHandler& handler) {
        return (!slipsOnly || handler.DragsAtOnce()) && handler.AcceptsDrag(event);
    };
    Ref<Node> node = track.origin;
    while (node && !AnyAgrees<DragHandler>(node, takes)) node = node->Parent();
    if (!node) return false;

    track.origin = nullptr;
    track.dragged = node;
    // A node that is both pressed and dragged keeps its press until the release; another one hears
    // the up now. No click follows in either case.
    if (track.pressed != node) Send(std::exchange(track.pressed, nullptr), &PressHandler::OnPointerUp, event);
    Send(node, &DragHandler::OnBeginDrag, event);
    return true;
}

void PointerRouter::Release(Track& track, bool mayClick) {
    // The origin is gone once a drag has begun.
    const bool clicks = mayClick && track.origin && track.pressed == track.hovered;
    const Ref<Node> pressed = std::exchange(track.pressed, nullptr);
    track.origin = nullptr;
    Send(pressed, &PressHandler::OnPointerUp, track.event);
    if (clicks) Send(pressed, &PressHandler::OnPointerClick, track.event);
    Send(std::exchange(track.dragged, nullptr), &DragHandler::OnEndDrag, track.event);
}

void PointerRouter::Hover(Track& track, const Ref<Node>& target) {
    if (track.hovered == target) return;
    // The track already names the new target while the old node hears its exit.
    Send(std::exchange(track.hovered, target), &PressHandler::OnPointerExit, track.event);
    Send(target, &PressHandler::OnPointerEnter, track.event);
}

}  // namespace Engine
