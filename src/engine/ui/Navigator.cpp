#include "engine/ui/Navigator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Shared.h"
#include "engine/input/InputBindings.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/PageTurner.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TabStepper.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWalk.h"

namespace Engine {
namespace {

/// How far an arrow key moves a page of text, and how far Page Up and Page Down do, in shares of its height.
constexpr float kLineShare = 0.15f;
constexpr float kPageShare = 0.9f;
/// A control must lie at least this many pixels further in a direction to be in that direction.
constexpr float kAhead = 1;
/// How much more straying to the side counts against a control than distance straight ahead.
constexpr float kSidewaysWeight = 3;
constexpr std::size_t kRecentLength = 32;

std::optional<Vector2> DirectionOf(EKey key) {
    const ControlKeys& keys = Shared<InputBindings>().controls;
    if (IsAmong(key, keys.up)) return Vector2(0, 1);
    if (IsAmong(key, keys.down)) return Vector2(0, -1);
    if (IsAmong(key, keys.left)) return Vector2(-1, 0);
    if (IsAmong(key, keys.right)) return Vector2(1, 0);
    return std::nullopt;
}

Area WholeScreen() {
    return {Vector2(0), Vector2(Screen::Size())};
}

/// The scroll view whose content holds the node, if any.
Ref<ScrollView> ScrollerOf(const Node& node) {
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        const Ref<ScrollView> scroller = above->FindComponentAbove<ScrollView>();
        if (!scroller) return nullptr;
        if (scroller->IsAtWork() && scroller->Content() && node.IsInside(scroller->Content()->GetNode().Get())) {
            return scroller;
        }
        above = scroller->GetNode();
    }
    return nullptr;
}

/// Whether anything painted above the item blocks the pointer at that point, apart from what lies inside `own`.
bool IsCovered(const std::vector<UIItem>& items, std::size_t index, Vector2 point, const Node& own) {
    for (std::size_t above = items.size() - 1; above > index; --above) {
        const UIItem& item = items[above];
        if (UIWalk::IsHit(item, point) && !item.rect->GetNode()->IsInside(&own)) return true;
    }
    return false;
}

/// How far the area lies from `from` in the direction, straying to the side weighing more; none when it is not
/// in that direction at all. What lies straight ahead, overlapping `from` across the direction, comes before the rest.
std::optional<std::pair<bool, float>> Distance(const Area& from, const Area& to, Vector2 direction) {
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const float sign = direction[along];
    if ((to.Center()[along] - from.Center()[along]) * sign < kAhead) return std::nullopt;
    const float ahead = std::max(0.0f, sign > 0 ? to.min[along] - from.max[along] : from.min[along] - to.max[along]);
    const float apart = std::max({0.0f, to.min[across] - from.max[across], from.min[across] - to.max[across]});
    const float offCenter = std::abs(to.Center()[across] - from.Center()[across]);
    return std::pair(apart > 0, ahead + kSidewaysWeight * apart + offCenter / 16);
}

/// Whether the two overlap from top to bottom, as controls in one row do.
bool IsInRow(const Area& from, const Area& to) {
    return to.min.y < from.max.y && from.min.y < to.max.y;
}

/// Whether each lies across the other's middle from top to bottom, as parts of one row do. A part as tall as the
/// screen is not in a row with one along its bottom edge.
bool ShareARow(const Area& one, const Area& other) {
    const auto across = [](const Area& area, float y) { return area.min.y <= y && y <= area.max.y; };
    return across(one, other.Center().y) && across(other, one.Center().y);
}

/// As the screen reads: row by row from the top, and from left to right within a row. What stands at one place stays
/// in the order of the templates.
void SortInReadingOrder(std::vector<std::pair<Area, std::size_t>>& places) {
    std::ranges::sort(places, [](const auto& a, const auto& b) {
        return std::pair(-a.first.Center().y, a.second) < std::pair(-b.first.Center().y, b.second);
    });
    for (auto row = places.begin(); row != places.end();) {
        const auto end = std::find_if(std::next(row), places.end(),
                                      [&](const auto& place) { return !ShareARow(row->first, place.first); });
        std::sort(row, end, [](const auto& a, const auto& b) {
            return std::pair(a.first.min.x, a.second) < std::pair(b.first.min.x, b.second);
        });
        row = end;
    }
}

/// Reading order, part by part: the parts of a view are read as the screen reads, and each part whole before the
/// next, so that a column beside another is not read across. Each control's key is its place among its siblings at
/// every level from the top down.
class ReadingOrder {
public:
    std::vector<int> KeyOf(const Node& node) {
        std::vector<int> key;
        for (const Node* at = &node; at->Parent(); at = at->Parent().Get()) key.push_back(PlaceOf(*at));
        std::ranges::reverse(key);
        return key;
    }

private:
    int PlaceOf(const Node& node) {
        const Node* parent = node.Parent().Get();
        auto [found, fresh] = places.try_emplace(parent);
        if (fresh) {
            std::vector<std::pair<Area, std::size_t>> children;
            const std::vector<Ref<Node>> all = parent->Children();
            for (std::size_t index = 0; index < all.size(); ++index) {
                const Ref<Rect> rect = Rect::Of(all[index].Get());
                if (all[index]->IsActiveInScene() && rect) children.emplace_back(rect->ScreenArea(), index);
            }
            SortInReadingOrder(children);
            for (std::size_t place = 0; place < children.size(); ++place) {
                found->second[all[children[place].second].Get()] = static_cast<int>(place);
            }
        }
        const auto place = found->second.find(&node);
        return place != found->second.end() ? place->second : -1;
    }

    std::map<const Node*, std::map<const Node*, int>> places;
};

template <class Targets>
void SortInReadingOrder(Targets& targets) {
    ReadingOrder reading;
    std::vector<std::pair<std::vector<int>, std::size_t>> keys;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        keys.emplace_back(reading.KeyOf(*targets[index].control->GetNode()), index);
    }
    std::ranges::sort(keys);
    Targets sorted;
    for (const auto& [key, index] : keys) sorted.push_back(std::move(targets[index]));
    targets = std::move(sorted);
}

/// The target that is the control, or stands where it stood when that has gone.
template <class Targets>
auto FindSeen(Targets& targets, const auto& seen) -> decltype(&targets.front()) {
    for (auto& target : targets) {
        if (target.control == seen.control) return &target;
    }
    if (seen.control) return nullptr;
    for (auto& target : targets) {
        if (target.control->GetNode()->Path() == seen.path) return &target;
    }
    return nullptr;
}

bool IsStanding(const Ref<Control>& control) {
    return control && control->GetNode()->IsActiveInScene();
}

}  // namespace

// Then it shows its own choice, and no focus is forced on anything.
bool Navigator::GameHasTheArrows() {
    const Input& input = Shared<Input>();
    return std::ranges::any_of(Shared<InputBindings>().controls.down, [&](EKey key) { return input.IsClaimed(key); });
}

bool Navigator::Handle(const KeyInput& press) {
    const ControlKeys& keys = Shared<InputBindings>().controls;
    const std::optional<Vector2> direction = DirectionOf(press.key);
    const bool next = IsAmong(press.key, keys.next);
    const int page = IsAmong(press.key, keys.pageDown) ? 1 : IsAmong(press.key, keys.pageUp) ? -1 : 0;
    const int tab = IsAmong(press.key, keys.nextTab) ? 1 : IsAmong(press.key, keys.previousTab) ? -1 : 0;
    if (!direction && !next && page == 0 && tab == 0) return false;

    ringShown = true;
    if (next) Cycle(press.shift ? -1 : 1);
    if (direction) Step(*direction);
    if (page != 0) Page(page);
    if (tab != 0) StepTab(tab);
    return true;
}

void Navigator::Reveal() {
    ringShown = true;
    if (!Current() && !GameHasTheArrows()) FocusFirst(Targets());
}

void Navigator::Forget(const Control* control) {
    for (Layer& layer : layers) {
        std::erase_if(layer.recent, [&](const Seen& seen) { return seen.control == control; });
    }
}

void Navigator::KeepFocus() {
    if (!ringShown) return;
    const Ref<Control>& selected = system.Selected();
    if (selected && CanReach(*selected)) return Remember(selected);
    if (GameHasTheArrows()) return;

    const std::vector<Target> targets = Targets();
    if (targets.empty() || FocusAgain(targets)) return;
    if (IsStanding(selected)) {
        // Something opened over the focus, which it gives back when it closes.
        layers.push_back({Seen{selected, selected->GetNode()->Path()}, {}});
    } else {
        // The focus went with its part of the view, as the opener of a layer may have: what is on top starts anew.
        while (layers.size() > 1 && !IsStanding(layers.back().opener->control)) layers.pop_back();
    }
    FocusFirst(targets);
}

bool Navigator::FocusAgain(const std::vector<Target>& targets) {
    const std::vector<Seen>& recent = layers.back().recent;
    for (auto latest = recent.rbegin(); latest != recent.rend(); ++latest) {
        if (const Target* found = FindSeen(targets, *latest)) {
            Focus(*found);
            return true;
        }
    }
    for (std::size_t layer = layers.size(); layer-- > 1;) {
        if (const Target* found = FindSeen(targets, *layers[layer].opener)) {
            layers.resize(layer);
            Focus(*found);
            return true;
        }
    }
    return false;
}

void Navigator::Remember(const Ref<Control>& control) {
    std::vector<Seen>& recent = layers.back().recent;
    if (!recent.empty() && recent.back().control == control) return;
    // A layer whose opener can be reached again has closed while the ring was hidden.
    while (layers.size() > 1) {
        const Ref<Control>& opener = layers.back().opener->control;
        if (IsStanding(opener) && opener != control && !CanReach(*opener)) break;
        layers.pop_back();
    }
    std::vector<Seen>& kept = layers.back().recent;
    std::erase_if(kept, [&](const Seen& seen) { return seen.control == control; });
    kept.push_back({control, control->GetNode()->Path()});
    if (kept.size() > kRecentLength) kept.erase(kept.begin());
}

std::vector<Ref<Control>> Navigator::Reachable() {
    std::vector<Target> targets = Targets();
    SortInReadingOrder(targets);
    std::vector<Ref<Control>> controls;
    for (const Target& target : targets) controls.push_back(target.control);
    return controls;
}

bool Navigator::CanReach(const Control& control) {
    const std::vector<UIItem> items = system.ScreenItems();
    const auto found =
        std::ranges::find_if(items, [&](const UIItem& item) { return item.rect->GetNode() == control.GetNode(); });
    return found != items.end() && TargetOf(items, static_cast<std::size_t>(found - items.begin())).has_value();
}

std::vector<Navigator::Target> Navigator::Targets() {
    const std::vector<UIItem> items = system.ScreenItems();
    std::vector<Target> targets;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (auto target = TargetOf(items, index)) targets.push_back(std::move(*target));
    }
    return targets;
}

std::optional<Navigator::Target> Navigator::TargetOf(const std::vector<UIItem>& items, std::size_t index) {
    const UIItem& item = items[index];
    const Ref<Node>& node = item.rect->GetNode();
    const Ref<Control> control = node->GetComponent<Control>();
    if (!control || !control->IsAtWork() || !control->IsInteractable() || !control->focusable || item.tint.a <= 0) {
        return std::nullopt;
    }
    const Area area = item.transform.Around(item.area);
    if (area.IsEmpty()) return std::nullopt;

    // A control that its list has scrolled away can still be reached, through the list, unless something covers that.
    const Ref<ScrollView> scroller = ScrollerOf(*node);
    const Area screen = WholeScreen();
    Vector2 point = area.Center();
    const Node* own = node.Get();
    if (scroller) {
        const Area frame = scroller->Viewport()->ScreenArea().Within(screen);
        if (frame.IsEmpty()) return std::nullopt;
        point = glm::clamp(point, frame.min, frame.max - 1.0f);
        own = scroller->GetNode().Get();
    } else if (!item.Bounds().Within(screen).Contains(point)) {
        return std::nullopt;
    }
    if (IsCovered(items, index, point, *own)) return std::nullopt;
    return Target{control, area, scroller};
}

std::optional<Navigator::Target> Navigator::Current() {
    const Ref<Control> selected = system.Selected();
    if (!selected) return std::nullopt;
    for (Target& target : Targets()) {
        if (target.control == selected) return target;
    }
    return std::nullopt;
}

void Navigator::Step(Vector2 direction) {
    const std::optional<Target> current = Current();
    const bool across = direction.x != 0;
    if (current && across) {
        if (const Ref<Slider> slider = current->control.As<Slider>())
            return slider->Nudge(static_cast<int>(direction.x));
        const Ref<PageTurner> pages = current->control->GetNode()->FindComponentAbove<PageTurner>();
        if (pages && pages->TurnPage(static_cast<int>(direction.x))) return;
    }
    if (!across) {
        if (const Ref<PageScroller> page = TextPage(); page && page->ScrollPage(-direction.y * kLineShare)) return;
    }
    const std::vector<Target> targets = Targets();
    if (!current) return FocusFirst(targets);

    // A link that a template gives says more than where the controls happen to lie.
    const Ref<Control>& link = !across ? nullptr : direction.x < 0 ? current->control->left : current->control->right;
    if (link) {
        const auto linked = std::ranges::find_if(targets, [&](const Target& target) { return target.control == link; });
        if (linked != targets.end()) return Focus(*linked);
    }
    const Target* best = nullptr;
    std::pair<bool, float> bestDistance;
    for (const Target& target : targets) {
        const auto distance = Distance(current->area, target.area, direction);
        if (distance && (!best || *distance < bestDistance)) {
            best = &target;
            bestDistance = *distance;
        }
    }
    // At the end of a row the focus stays in it, rather than jumping across to another row off to the side. Up and
    // down go on to the nearest control in the next column when their own has none that way, so that a control alone
    // in a corner can still be reached.
    const bool offToTheSide = best && bestDistance.first;
    if (across && offToTheSide && std::ranges::any_of(targets, [&](const Target& target) {
            return target.control != current->control && IsInRow(current->area, target.area);
        })) {
        return;
    }
    if (best) Focus(*best);
}

void Navigator::Cycle(int step) {
    std::vector<Target> targets = Targets();
    SortInReadingOrder(targets);
    const std::optional<Target> current = Current();
    if (targets.empty()) return;
    if (!current) return Focus(step > 0 ? targets.front() : targets.back());
    const auto at =
        std::ranges::find_if(targets, [&](const Target& target) { return target.control == current->control; });
    const auto count = static_cast<std::ptrdiff_t>(targets.size());
    const std::ptrdiff_t index = ((at - targets.begin()) + step + count) % count;
    Focus(targets[static_cast<std::size_t>(index)]);
}

// In a list the focus moves by about a page; elsewhere a page of text scrolls.
void Navigator::Page(int direction) {
    const std::optional<Target> current = Current();
    if (current && current->scroller) {
        const float height = current->scroller->Viewport()->ScreenArea().Size().y * kPageShare;
        const float wanted = current->area.Center().y - static_cast<float>(direction) * height;
        const std::vector<Target> targets = Targets();
        const Target* best = nullptr;
        for (const Target& target : targets) {
            if (target.scroller != current->scroller) continue;
            const float beyond = (current->area.Center().y - target.area.Center().y) * static_cast<float>(direction);
            const bool fartherThanBest =
                best && std::abs(target.area.Center().y - wanted) >= std::abs(best->area.Center().y - wanted);
            if (beyond > kAhead && !fartherThanBest) best = &target;
        }
        if (best) return Focus(*best);
    }
    if (const Ref<PageScroller> page = TextPage()) page->ScrollPage(static_cast<float>(direction) * kPageShare);
}

Ref<PageScroller> Navigator::TextPage() {
    const std::vector<UIItem> items = system.ScreenItems();
    std::vector<Ref<Node>> withControls;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto target = TargetOf(items, index);
        if (target && target->scroller) withControls.push_back(target->scroller->GetNode());
    }
    for (std::size_t index = items.size(); index-- > 0;) {
        const Ref<Node>& node = items[index].rect->GetNode();
        const Ref<PageScroller> page = node->GetComponent<PageScroller>();
        if (!page || std::ranges::find(withControls, node) != withControls.end()) continue;
        const Area frame = page->PageFrame();
        if (!frame.IsEmpty() && !IsCovered(items, index, frame.Center(), *node)) return page;
    }
    return nullptr;
}

void Navigator::StepTab(int direction) {
    const std::vector<UIItem> items = system.ScreenItems();
    for (std::size_t index = items.size(); index-- > 0;) {
        const Ref<Node>& node = items[index].rect->GetNode();
        const Ref<TabStepper> tabs = node->GetComponent<TabStepper>();
        if (!tabs || IsCovered(items, index, items[index].Bounds().Center(), *node)) continue;
        // The ring goes with the tab, so that the next press acts on the tab shown rather than on one left behind.
        if (Control* chosen = tabs->StepTab(direction)) chosen->Select();
        return;
    }
}

void Navigator::FocusFirst(const std::vector<Target>& targets) {
    if (targets.empty()) return;
    const auto named = std::ranges::find_if(targets, [](const Target& target) { return target.control->initialFocus; });
    Focus(named != targets.end() ? *named : targets.front());
}

void Navigator::Focus(const Target& target) {
    if (target.scroller) target.scroller->Reveal(target.area);
    target.control->Select();
}

const UIItem* Navigator::RingedItem(const std::vector<UIItem>& items) {
    const Ref<Control>& selected = system.Selected();
    if (!ringShown || !selected) return nullptr;
    const auto itemOf = [&](const Node* node) {
        return std::ranges::find_if(items, [&](const UIItem& item) { return item.rect->GetNode() == node; });
    };
    const auto control = itemOf(selected->GetNode().Get());
    if (control == items.end() || !TargetOf(items, static_cast<std::size_t>(control - items.begin()))) return nullptr;
    const auto part = itemOf(selected->RingedPart());
    return &*(part != items.end() ? part : control);
}

Area Navigator::RingArea() {
    const std::vector<UIItem> items = system.ScreenItems();
    const UIItem* ringed = RingedItem(items);
    return ringed ? ringed->Bounds() : Area{};
}

void Navigator::PaintRing(const std::vector<UIItem>& items, DrawList& list) {
    const UIItem* found = RingedItem(items);
    if (!found) return;

    const FocusRing& look = Shared<Theme>().focusRing;
    const float unit = found->pixelsPerUnit;
    const float feather = 0.5f;
    const float halo = look.haloWidth * unit;
    const float width = look.width * unit;
    const Area area = found->Bounds().Grown(look.gap * unit);
    Shape shape(area, Vector4(look.radius * unit), look.radius * unit + width + halo);
    // From the outside in: a dark line, the bright ring and a dark line again, each with a soft edge.
    shape.AddContour(width + 2 * halo + feather, look.halo.WithAlpha(0));
    shape.AddContour(width + 2 * halo - feather, look.halo);
    shape.AddContour(width + halo + feather, look.halo);
    shape.AddContour(width + halo - feather, look.color);
    shape.AddContour(halo + feather, look.color);
    shape.AddContour(halo - feather, look.halo);
    shape.AddContour(feather, look.halo);
    shape.AddContour(-feather, look.halo.WithAlpha(0));
    // It fades in and out with its control.
    shape.Submit({list, Affine{}, kWhite.WithAlpha(found->tint.a), 1, true}, nullptr);
}

}  // namespace Engine
