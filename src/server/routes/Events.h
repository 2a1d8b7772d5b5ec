// The game's analytics events. They are kept with the player and go nowhere else.
#pragma once

#include "server/routes/Call.h"

namespace Server {

/// An event that is sent again, as after a lost reply, is kept once.
Reply StoreEvents(Call& call);

}  // namespace Server
