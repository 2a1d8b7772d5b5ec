/// The base of the bosses that wait in the stages' arenas.
#pragma once

#include "battle/characters/BaseCharacter.h"

namespace Orbisvale::Character {

class MapBossControl : public BaseCharacter {};

}  // namespace Orbisvale::Character
