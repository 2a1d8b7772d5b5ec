// The heroes and weapons that a player owns, and the one of each that is equipped.
#pragma once

#include "server/routes/Call.h"

namespace Server {

Reply ListHeroes(Call& call);
Reply GetHero(Call& call);
Reply ListWeapons(Call& call);
Reply GetRoster(Call& call);
Reply EquipHero(Call& call);
Reply EquipWeapon(Call& call);

bool OwnsGear(const Context& context, PlayerId player, const Gear& gear);
/// Giving what the player has changes nothing.
void GiveGear(const Context& context, PlayerId player, const Gear& gear);
void GiveStarterGear(const Context& context, PlayerId player);

}  // namespace Server
