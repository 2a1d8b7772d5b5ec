// The platform's identity service: signs an account in with a one-time code. There is no mail here, so the message
// with the code goes to a file in the outbox.
#pragma once

#include "server/routes/Call.h"

namespace Server {

Reply RequestCode(Call& call);
Reply VerifyCode(Call& call);
Reply RefreshIdentity(Call& call);
Reply LogOut(Call& call);

/// Empty when there is no message to that address.
std::string ReadCodeFromOutbox(const Site& site, const std::string& email);

}  // namespace Server
