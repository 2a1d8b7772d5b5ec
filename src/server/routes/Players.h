// A player's profile and balance, from creation to deletion.
#pragma once

#include "server/routes/Call.h"

namespace Server {

Reply GetProfile(Call& call);
Reply RenamePlayer(Call& call);
/// The platform account outlives its player.
Reply DeletePlayer(Call& call);

PlayerId CreatePlayer(const Context& context);
/// Who is behind the player, as the sign-in reply and the profile both tell it.
Json AccountRecord(const Context& context, PlayerId player);
/// The balance stops at the largest number that the game can read.
void AddCore(const Context& context, PlayerId player, std::int64_t amount);

}  // namespace Server
