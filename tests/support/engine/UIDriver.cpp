/*
 * Finds targets among the nodes that the interface shows and acts on them with events fed to the
 * shared `Input`. `Send` runs a frame after its event, so the game has reacted before the next
 * one; `Keys` feeds a whole batch first. Waiting goes through the harness, so time limits count
 * its clock. A target that cannot be found or reached ends in `Fail`, whose message says why.
 */
#include "support/engine/UIDriver.h"

#include <algorithm>
#include <optional>

#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

using namespace Engine;

namespace {

constexpr int kFinger = 0;
constexpr float kFadeSeconds = 0.5f;
constexpr int kDragSteps = 6;
/// Long enough for a drag not to end as a fling.
constexpr int kRestFrames = 15;

UISystem& UI() {
    return Shared<UISystem>();
}

[[noreturn]] void Fail(std::string_view target, std::string_view problem) {
    throw std::runtime_error(fmt::format("\"{}\" {}", target, problem));
}

// Empty for a node with no label, and for a label that is disabled or fully transparent, so an
// empty result means there is nothing to read.
std::string TextOf(const Node& node) {
    const auto label = node.GetComponent<Label>();
    return label && label->IsEnabled() && label->Alpha() > 0 ? label->ShownText() : std::string();
}

bool IsNamed(const Node& node, std::string_view target) {
    // The name is compared first, which spares building the path for most nodes. The added slashes
    // allow only whole names to match: "Close" fits "Settings/Close" but not "Settings/EnClose".
    return target.ends_with(node.name) && ("/" + node.Path()).ends_with("/" + std::string(target));
}

// Only the centre of the shown area is tested, the same point that a tap uses.
bool IsUncovered(const ShownNode& shown) {
    return UI().Reaches(shown.area.Center(), *shown.node);
}

/// Labels come before names, and the topmost first.
std::optional<ShownNode> FindShown(std::string_view target) {
    // The nodes come in painting order, so walking them backwards puts the topmost first. An empty
    // target must not match by text, since `TextOf` is empty for every node without a visible
    // label.
    std::vector<ShownNode> matches;
    const std::vector<ShownNode> shown = UI().ShownNodes();
    std::copy_if(shown.rbegin(), shown.rend(), std::back_inserter(matches),
                 [&](const ShownNode& each) { return !target.empty() && TextOf(*each.node) == target; });
    std::copy_if(shown.rbegin(), shown.rend(), std::back_inserter(matches),
                 [&](const ShownNode& each) { return IsNamed(*each.node, target); });
    if (matches.empty()) return std::nullopt;
    const auto uncovered = std::find_if(matches.begin(), matches.end(), IsUncovered);
    // A covered match is still returned when there is no better one, so that callers can tell
    // covered from absent. An uncovered match by name wins over a covered one by text.
    return uncovered == matches.end() ? matches.front() : *uncovered;
}

}  // namespace

Ref<Node> UIDriver::Find(std::string_view target) {
    if (const auto shown = FindShown(target)) return shown->node;
    // Nodes that are not on the screen count as well, unless they are about to be destroyed.
    // `Find` can therefore succeed where `CenterOf` throws.
    const Ref<Node> node = target.empty() ? nullptr : Scenes::Find(target);
    return node && !node->IsDestroyRequested() ? node : nullptr;
}

bool UIDriver::CanTap(std::string_view target) {
    const auto shown = FindShown(target);
    return shown && IsUncovered(*shown);
}

Vector2 UIDriver::CenterOf(std::string_view target) {
    const auto shown = FindShown(target);
    if (!shown) Fail(target, "is not on the screen");
    return shown->area.Center();
}

std::vector<std::string> UIDriver::Texts() {
    std::vector<std::string> texts;
    for (const ShownNode& shown : UI().ShownNodes()) {
        if (std::string text = TextOf(*shown.node); !Text::IsBlank(text)) texts.push_back(std::move(text));
    }
    return texts;
}

Ref<Node> UIDriver::Wait(std::string_view target, float seconds) {
    if (!harness.RunUntil([&] { return Find(target) != nullptr; }, seconds)) {
        Fail(target, fmt::format("did not appear in {} s; the screen says: {}", seconds, Text::Join(Texts(), " | ")));
    }
    return Find(target);
}

void UIDriver::WaitUntilGone(std::string_view target, float seconds) {
    if (!harness.RunUntil([&] { return !Find(target); }, seconds)) {
        Fail(target, fmt::format("is still there after {} s", seconds));
    }
}

// Unlike `WaitAndTap`, it fails at once when the target does not exist; the short wait is only for
// becoming tappable.
void UIDriver::Tap(std::string_view target) {
    if (!Find(target)) Fail(target, "is not on the screen");
    WaitAndTap(target, kFadeSeconds);
}

void UIDriver::WaitAndTap(std::string_view target, float seconds) {
    if (harness.RunUntil([&] { return CanTap(target); }, seconds)) return TapAt(CenterOf(target));
    // Absence is ruled out first, because `CenterOf` below would throw its own message without the
    // screen's texts.
    if (!FindShown(target)) Fail(target, "is not on the screen, which says: " + Text::Join(Texts(), " | "));
    const Ref<Node> cover = UI().HitTest(CenterOf(target));
    Fail(target, cover ? "is covered by " + cover->Path() : "does not take the pointer");
}

void UIDriver::TapAt(Vector2 point) {
    Send(PointerInput{EPointerPhase::Down, point, kFinger});
    Send(PointerInput{EPointerPhase::Up, point, kFinger});
}

void UIDriver::Drag(Vector2 from, Vector2 to) {
    Send(PointerInput{EPointerPhase::Down, from, kFinger});
    for (int step = 1; step <= kDragSteps; ++step) {
        // The steps go from 1/6 to 6/6 of the way, so the last move lands exactly on `to` before
        // the rest and the release.
        Send(PointerInput{EPointerPhase::Move, Lerp(from, to, static_cast<float>(step) / kDragSteps), kFinger});
    }
    harness.Frames(kRestFrames);
    Send(PointerInput{EPointerPhase::Up, to, kFinger});
}

void UIDriver::Wheel(std::string_view target, float notches) {
    // The mouse has to be over the target before the wheel turns, and leaves afterwards so that it
    // does not stay there.
    Send(PointerInput{EPointerPhase::Move, CenterOf(target)});
    Send(WheelInput{{0, notches}});
    Send(PointerInput{EPointerPhase::Leave});
}

void UIDriver::Type(std::string text) {
    // A tap on a field may need some frames before editing starts.
    if (!harness.RunUntil([] { return UI().FieldBeingEdited() != nullptr; }, kFadeSeconds)) {
        throw std::runtime_error("No text field is being edited");
    }
    Send(TextInput{std::move(text)});
}

void UIDriver::Key(KeyInput press) {
    Send(press);
    press.down = false;
    Send(press);
}

void UIDriver::Keys(KeyInput press, int count) {
    Input& input = Shared<Input>();
    for (int index = 0; index < count; ++index) {
        // Set anew for each press, since the release before it cleared the flag. Feeding `Input`
        // directly avoids the frame that `Send` would run.
        press.down = true;
        input.Feed(press);
        press.down = false;
        input.Feed(press);
    }
    harness.Frame();
}

void UIDriver::Move(Vector2 direction) {
    Send(StickInput{EStick::TouchStick, direction});
}

void UIDriver::Send(InputEvent event) {
    Shared<Input>().Feed(std::move(event));
    harness.Frame();
}
