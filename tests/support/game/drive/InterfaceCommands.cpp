/// The commands that act on the screen and read it.
#include "engine/core/Text.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "support/game/drive/DriveSession.h"

using namespace Engine;

DRIVE_COMMAND("wait TARGET [SECONDS]", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    session.ui.Wait(words[0], words.Seconds(1, 30));
});

DRIVE_COMMAND("tap TARGET",
              [](DriveSession& session, const DriveWords& words, DriveAnswer&) { session.ui.Tap(words[0]); });

DRIVE_COMMAND("type TEXT...", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    session.ui.Type(Text::Join(words.All(), " "));
});

DRIVE_COMMAND("key NAME", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    const auto key = ParseEnum<EKey>(words[0]);
    if (!key) throw std::runtime_error("There is no key \"" + words[0] + "\"");
    session.ui.Key(*key);
});

DRIVE_COMMAND("move X Y", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    session.ui.Move({words.Number(0), words.Number(1)});
});

DRIVE_COMMAND("texts",
              [](DriveSession&, const DriveWords&, DriveAnswer& answer) { answer["texts"] = UIDriver::Texts(); });

// Rectangles are given as a screenshot has them: x, y, width and height, from the top left.
DRIVE_COMMAND("tree", [](DriveSession&, const DriveWords&, DriveAnswer& answer) {
    answer["nodes"] = DriveAnswer::array();
    for (const auto& [node, area] : Shared<UISystem>().ShownNodes()) {
        const DriveAnswer rect{RoundToInt(area.min.x), RoundToInt(Screen::Size().y - area.max.y),
                               RoundToInt(area.Size().x), RoundToInt(area.Size().y)};
        answer["nodes"].push_back({{"name", node->name}, {"path", node->Path()}, {"rect", rect}});
    }
});

DRIVE_COMMAND("shot FILE", [](DriveSession&, const DriveWords& words, DriveAnswer&) {
    Shared<Graphics>().SaveScreenshot(words[0]);
});
