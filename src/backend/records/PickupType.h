/// What a pickup gives. It lies here, below the other shared enums, because an item's record names it.
#pragma once

namespace Orbisvale {

enum class EPickupType { None = 0, Xp = 1, Consumable = 2, HP = 3, Currency = 4, Core = 5, Key = 6, Booster = 7 };

}  // namespace Orbisvale
