/*
 * Moves the interface's focus by key, D-pad or stick input alone and presses submit once it is
 * where the caller wants it. A target name is first resolved to the control that holds it; then
 * the keyboard tabs round until that control has the focus, while the pad compares screen
 * positions and steers. Typing with the pad instead plans each route over the on-screen keyboard
 * before pressing anything. Key presses and stick leans both add to one counter and are followed
 * by a check that the focus can be seen. Steering reads that counter too, since a pad's first
 * press is treated differently.
 */
#include "KeySteering.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UISystem.h"

using namespace Engine;

namespace {

/// More than any view of the game has controls.
constexpr int kMostPresses = 48;

UISystem& UI() {
    return Shared<UISystem>();
}

// Screen coordinates here grow upwards: SteerTo takes a positive y difference between two middles
// as a reason to press up.
Vector2 Middle(const Ref<Control>& control) {
    return Rect::Of(control->GetNode().Get())->ScreenArea().Center();
}

std::string Describe(const Ref<Control>& control) {
    return control ? control->GetNode()->Path() : std::string("nothing");
}

}  // namespace

void KeySteering::Press(std::string_view target) {
    Focus(target);
    Submit();
}

void KeySteering::Focus(std::string_view target) {
    // The wait comes first because ControlOf looks the target up just once and gives null for a
    // node that is not there yet.
    ui.Wait(target);
    const Ref<Control> wanted = ControlOf(target);
    if (!wanted) throw std::runtime_error(fmt::format("\"{}\" is not a control, nor in one", target));
    Focus(wanted, target);
}

void KeySteering::Focus(const Ref<Control>& wanted, std::string_view name) {
    // No key is pressed when the control already has the focus, so the press count stays as it
    // was.
    if (Focused() == wanted) return;
    device == EDevice::Keyboard ? TabTo(wanted, name) : SteerTo(wanted, name);
}

void KeySteering::Submit() {
    Key(device == EDevice::Keyboard ? EKey::Enter : EKey::PadSouth);
}

void KeySteering::Back() {
    Key(device == EDevice::Keyboard ? EKey::Escape : EKey::PadEast);
}

void KeySteering::Step(bool right, int count) {
    const bool pad = device == EDevice::Pad;
    Key(right ? (pad ? EKey::PadRight : EKey::Right) : (pad ? EKey::PadLeft : EKey::Left), count);
}

void KeySteering::Key(EKey key, int count, bool shift) {
    // The check runs after each single press, so with a count of 3 a focus lost on the second
    // press is reported even if the third brings it back.
    for (int press = 0; press < count; ++press) {
        ui.Key({.key = key, .shift = shift});
        ++presses;
        ExpectTheFocusIsSeen();
    }
}

void KeySteering::Lean(Vector2 stick) {
    ui.Send(StickInput{.stick = EStick::LeftStick, .value = stick});
    // An input without a value brings the stick back to rest, so the next lean starts from the
    // middle.
    ui.Send(StickInput{.stick = EStick::LeftStick});
    ++presses;
    ExpectTheFocusIsSeen();
}

void KeySteering::ExpectTheFocusIsSeen() {
    const Ref<Control> focused = UI().Focused();
    // With no focus, or while the ring is hidden, there is nothing to compare and the check
    // passes.
    if (!focused || !UI().IsFocusRingShown()) return;
    const Node& node = *focused->GetNode();
    const std::vector<ShownNode> nodes = UI().ShownNodes();
    const auto shown = std::ranges::find_if(nodes, [&](const ShownNode& each) { return each.node == &node; });
    ASSERT_NE(shown, nodes.end()) << node.Path() << " has the focus unseen";
    EXPECT_TRUE(focused->focusable) << node.Path() << " has the focus, and is only there to be tapped";
    const Area ring = UI().FocusRingArea();
    EXPECT_FALSE(ring.IsEmpty()) << node.Path() << " has the focus, and no ring is drawn";
    // The ring's middle has to lie within the control's area, widened by 1 for rounding at the
    // edges. A ring round only a part of the control passes as well.
    EXPECT_TRUE(shown->area.Grown(1).Contains(ring.Center()))
        << node.Path() << " has the focus, and the ring is elsewhere";
}

void KeySteering::TypeOnScreen(std::string_view text) {
    if (device != EDevice::Pad) throw std::runtime_error("Only a pad types on the screen");
    // A keyboard that is already open is kept, so a second call goes on typing in the same field.
    if (!OnScreenKeyboard::Current()) Submit();
    const Ref<OnScreenKeyboard> keyboard = OnScreenKeyboard::Current();
    if (!keyboard) throw std::runtime_error(fmt::format("South opened no keyboard on {}", Describe(Focused())));
    const bool email = keyboard->Field()->contentType == EContentType::Email;
    const auto press = [&](std::string_view name) {
        WalkTheKeys(*keyboard, name);
        Submit();
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const bool hasAt = keyboard->Field()->GetText().find('@') != std::string::npos;
        if (email && (hasAt ? rest.starts_with(".com") : rest.starts_with('@'))) {
            Key(EKey::PadNorth);
            at += hasAt ? 4 : 1;
            continue;
        }
        // The cast matters: std::isupper and std::tolower are undefined for a negative char.
        const auto character = static_cast<unsigned char>(rest.front());
        const bool capital = std::isupper(character) != 0;
        // Shift is pressed only when its state differs from what the character needs, in either
        // direction. Digits and signs count as not capital.
        if (capital != keyboard->IsShifted()) press("Shift");
        // Keys are looked up by their lower-case names, for capitals too; shift alone makes the
        // difference.
        press(character == ' ' ? std::string("Space") : std::string(1, static_cast<char>(std::tolower(character))));
        ++at;
    }
}

void KeySteering::WalkTheKeys(const OnScreenKeyboard& keyboard, std::string_view name) {
    const Ref<Node> node = keyboard.GetNode()->FindDescendant(name);
    const Ref<Button> wanted = node ? node->GetComponent<Button>() : nullptr;
    if (!wanted) throw std::runtime_error(fmt::format("The on-screen keyboard has no key \"{}\"", name));
    const Ref<Button> start = Focused().As<Button>();
    if (!start)
        throw std::runtime_error(fmt::format("The on-screen keyboard has the focus on {}", Describe(Focused())));

    // The shortest way, as a player who sees the keys would take it: the D-pad, or the stick leant aslant.
    struct Way {
        Vector2 direction;
        std::optional<EKey> key;
    };
    // A lean costs one press, as a D-pad key does. The D-pad comes first in the list, so it is
    // chosen when both lead from one key to the same neighbour.
    const Way ways[] = {{{0, 1}, EKey::PadUp},
                        {{0, -1}, EKey::PadDown},
                        {{-1, 0}, EKey::PadLeft},
                        {{1, 0}, EKey::PadRight},
                        {{1, 1}},
                        {{-1, 1}},
                        {{1, -1}},
                        {{-1, -1}}};
    // A breadth-first search: the map holds, for each key found, the key before it and the way
    // taken, and also marks it as visited. The first entry stays, which makes every route a
    // shortest one. If the wanted key already has the focus, the search and the path are empty and
    // nothing is pressed.
    std::map<const Button*, std::pair<Ref<Button>, const Way*>> cameFrom{{start.Get(), {nullptr, nullptr}}};
    std::deque<Ref<Button>> queue{start};
    while (!queue.empty() && !cameFrom.contains(wanted.Get())) {
        const Ref<Button> from = queue.front();
        queue.pop_front();
        for (const Way& way : ways) {
            const Ref<Button> to = keyboard.KeyBeside(*from, way.direction);
            if (to && cameFrom.try_emplace(to.Get(), from, &way).second) queue.push_back(to);
        }
    }
    if (!cameFrom.contains(wanted.Get())) Fail(name, {start});
    // Gathered backwards from the wanted key to the start, hence the reverse iteration below.
    std::vector<std::pair<const Way*, Ref<Button>>> path;
    for (Ref<Button> at = wanted; at != start; at = cameFrom.at(at.Get()).first) {
        path.emplace_back(cameFrom.at(at.Get()).second, at);
    }
    for (auto step = path.rbegin(); step != path.rend(); ++step) {
        const Way& way = *step->first;
        // Scaled by 0.7, a diagonal such as (1, 1) becomes (0.7, 0.7), whose length of about 0.99
        // stays within a stick's full lean.
        way.key ? Key(*way.key) : Lean(way.direction * 0.7f);
        ASSERT_EQ(Focused(), step->second) << "on the way to \"" << name << "\"";
    }
}

void KeySteering::PressDone() {
    const Ref<OnScreenKeyboard> keyboard = OnScreenKeyboard::Current();
    if (!keyboard) throw std::runtime_error("No on-screen keyboard is open");
    Focus(keyboard->GetNode()->FindDescendant("Done")->GetComponent<Control>(), "Done");
    Submit();
}

Ref<Control> KeySteering::Focused() {
    const Ref<Control>& selected = UI().Selected();
    // A selection whose node is no longer active in the scene counts as no focus.
    return selected && selected->GetNode()->IsActiveInScene() ? selected : nullptr;
}

Ref<Control> KeySteering::ControlOf(std::string_view target) {
    // Climbs from the target to its nearest ancestor with a control, so a label inside a button
    // leads to the button.
    for (Ref<Node> node = UIDriver::Find(target); node; node = node->Parent()) {
        if (const auto control = node->GetComponent<Control>()) return control;
    }
    return nullptr;
}

std::vector<Ref<Control>> KeySteering::Reachable() {
    std::vector<Ref<Control>> reachable;
    for (const ShownNode& shown : UI().ShownNodes()) {
        const auto control = shown.node->GetComponent<Control>();
        if (!control || !control->IsEnabled() || !control->IsInteractable()) continue;
        // The middle of the shown area is tested, so a control covered just there is left out even
        // if its edges are free.
        if (!UI().Reaches(shown.area.Center(), *shown.node) || !control->focusable) continue;
        if (std::ranges::find(reachable, control) == reachable.end()) reachable.push_back(control);
    }
    return reachable;
}

void KeySteering::TabTo(const Ref<Control>& wanted, std::string_view target) {
    std::vector<Ref<Control>> visited;
    for (int press = 0; press < kMostPresses && Focused() != wanted; ++press) {
        Key(EKey::Tab);
        // Records the focus after each Tab, even when there is none, so that the error can show
        // the whole round.
        visited.push_back(Focused());
    }
    if (Focused() != wanted) Fail(target, visited);
}

// Towards the control along the axis on which it lies further off; when that moves nothing, along the other, and at
// last the other way along the row.
void KeySteering::SteerTo(const Ref<Control>& wanted, std::string_view target) {
    std::vector<Ref<Control>> visited;
    for (int press = 0; press < kMostPresses && Focused() != wanted; ++press) {
        // Only the pad's very first press may do no more than show the focus: from then on the game knows that a pad
        // is in use, and every view it opens starts with the focus on a control.
        if (!Focused() && presses == 0) Key(EKey::PadDown);
        const Ref<Control> from = Focused();
        // A control may be the starting point three times; the fourth time the steering is going
        // in circles and gives up.
        if (!from || std::ranges::count(visited, from) > 2) Fail(target, visited);
        visited.push_back(from);

        // With an offset of (300, -120) the keys are right and down, and right goes first since
        // 300 is more than 120. On a second visit to the same control the order turns round and
        // down goes first.
        const Vector2 offset = Middle(wanted) - Middle(from);
        const EKey across = offset.x > 0 ? EKey::PadRight : EKey::PadLeft;
        const EKey along = offset.y > 0 ? EKey::PadUp : EKey::PadDown;
        // Back where it has been, the other axis goes first: two controls side by side above the target would
        // otherwise pass the focus to and fro.
        const bool mostlyAcross = (std::abs(offset.x) > std::abs(offset.y)) != (std::ranges::count(visited, from) > 1);
        Key(mostlyAcross ? across : along);
        // The later keys are tried only while the focus has not moved, so one round makes at most
        // one move but may cost three presses.
        if (Focused() == from) Key(mostlyAcross ? along : across);
        // A row that the keys walk as a list, from one end to the other, as the pause menu's.
        if (Focused() == from) Key(across == EKey::PadRight ? EKey::PadLeft : EKey::PadRight);
        if (Focused() == from) Fail(target, visited);
    }
    if (Focused() != wanted) Fail(target, visited);
}

void KeySteering::Fail(std::string_view target, const std::vector<Ref<Control>>& visited) {
    std::vector<std::string> names;
    std::ranges::transform(visited, std::back_inserter(names), Describe);
    // Drops only repeats that follow each other: A, A, B, A becomes A, B, A, which keeps a focus
    // going to and fro visible in the message.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    throw std::runtime_error(fmt::format("The focus did not reach \"{}\"; it went to: {}; the screen says: {}", target,
                                         Text::Join(names, ", "), Text::Join(UIDriver::Texts(), " | ")));
}
