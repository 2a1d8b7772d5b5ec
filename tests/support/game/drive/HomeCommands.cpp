/// The commands that lead through the screens around the battle.
#include <stdexcept>

#include "support/game/HomeWalk.h"
#include "support/game/drive/DriveSession.h"

DRIVE_COMMAND("home", [](DriveSession& session, const DriveWords&, DriveAnswer&) { HomeWalk(session.game).ToHome(); });

DRIVE_COMMAND("grant all", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    if (words[0] != "all") throw std::runtime_error("Only \"all\" can be granted");
    HomeWalk(session.game).GrantAll();
});
