// Battle sessions. A player has at most one open; ending it pays out and records the result, once.
#pragma once

#include "server/routes/Call.h"

namespace Server {

Reply StartBattle(Call& call);
Reply GetBattle(Call& call);
Reply EndBattle(Call& call);

void AbandonOpenBattle(const Context& context, PlayerId player);

}  // namespace Server
