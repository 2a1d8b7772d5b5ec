/// The commands that act on the screen and read it.
#include <cmath>

#include "engine/core/Text.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Rect.h"
#include "support/game/drive/DriveSession.h"

using namespace Engine;

namespace {

DriveAnswer ScreenshotRect(const Area& area) {
    return {RoundToInt(area.min.x), RoundToInt(Screen::Size().y - area.max.y), RoundToInt(area.Size().x),
            RoundToInt(area.Size().y)};
}

}  // namespace

DRIVE_COMMAND("wait TARGET [SECONDS]", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    session.ui.Wait(words[0], words.Seconds(1, 30));
});

DRIVE_COMMAND("tap TARGET",
              [](DriveSession& session, const DriveWords& words, DriveAnswer&) { session.ui.Tap(words[0]); });

DRIVE_COMMAND("type TEXT...", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    session.ui.Type(Text::Join(words.All(), " "));
});

// Every press goes down and up within the one frame, as quick fingers or a slow frame give them.
DRIVE_COMMAND("key NAME [COUNT]", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    KeyInput press{.shift = words[0] == "ShiftTab"};
    const auto key = press.shift ? EKey::Tab : ParseEnum<EKey>(words[0]);
    if (!key || *key >= EKey::StickUp) throw std::runtime_error("There is no key \"" + words[0] + "\"");
    press.key = *key;
    const float count = words.Count() > 1 ? words.Number(1) : 1;
    if (count < 1 || count != std::floor(count)) throw std::runtime_error("A count is a whole number from 1");
    session.ui.Keys(press, static_cast<int>(count));
});

DRIVE_COMMAND("move X Y", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    session.ui.Move({words.Number(0), words.Number(1)});
});

DRIVE_COMMAND("texts",
              [](DriveSession&, const DriveWords&, DriveAnswer& answer) { answer["texts"] = UIDriver::Texts(); });

// Rectangles are given as a screenshot has them: x, y, width and height, from the top left.
DRIVE_COMMAND("tree", [](DriveSession&, const DriveWords&, DriveAnswer& answer) {
    answer["nodes"] = DriveAnswer::array();
    UISystem& ui = Shared<UISystem>();
    for (const auto& [node, area] : ui.ShownNodes()) {
        DriveAnswer entry{{"name", node->name}, {"path", node->Path()}, {"rect", ScreenshotRect(area)}};
        // What has handlers of its own and would take a tap at its middle now.
        const Ref<Control> control = node->GetComponent<Control>();
        const bool takesPresses =
            PointerRouter::PressTarget(node.Get()) == node && (!control || control->IsInteractable());
        if (takesPresses && ui.Reaches(area.Center(), *node)) entry["interactive"] = true;
        answer["nodes"].push_back(std::move(entry));
    }
});

DRIVE_STATE([](DriveAnswer& state) {
    const Ref<Control> focused = Shared<UISystem>().Focused();
    if (!focused) {
        state["focus"] = nullptr;
        return;
    }
    const Ref<Node>& node = focused->GetNode();
    const Area area = Rect::Of(node)->ScreenArea().Within({Vector2(0), Screen::Size()});
    state["focus"] = {{"path", node->Path()}, {"rect", ScreenshotRect(area)}};
});

DRIVE_COMMAND("shot FILE", [](DriveSession&, const DriveWords& words, DriveAnswer&) {
    Shared<Graphics>().SaveScreenshot(words[0]);
});
