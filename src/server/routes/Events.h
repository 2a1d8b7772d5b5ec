// The game's analytics events. They are kept with the player and go nowhere else.
#pragma once

#include "server/routes/Call.h"
#include "server/storage/EventLog.h"

namespace Server {

/// What the analytics route has to work with. It writes to the event log alone, so it runs beside the turn that the
/// other routes take, which it takes only to check the bearer.
struct EventCall {
    EventLog& log;
    Field body;
    PlayerId player;
    Millis now;
};

/// An event that is sent again, as after a lost reply, is kept once. A batch is kept whole or not at all.
Reply StoreEvents(const EventCall& call);

}  // namespace Server
