// The ways into a game session, and the check of its bearer token.
#pragma once

#include "server/routes/Call.h"

namespace Server {

Reply SignInAsGuest(Call& call);
Reply SignInWithAccount(Call& call);
Reply LinkAccount(Call& call);
Reply RefreshSession(Call& call);

/// Whose token this is. Refuses a dead one with 401 and a banned player with 403.
PlayerId Authenticate(const Context& context, std::string_view bearer);

}  // namespace Server
