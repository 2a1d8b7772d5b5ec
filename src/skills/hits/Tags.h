/// The node tags that shots, sweeps and effects tell apart.
#pragma once

#include <string_view>

namespace Orbisvale::Tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kFloor = "Floor";
/// The bounds of the field and of the arena.
inline constexpr std::string_view kWall = "Wall";
/// Obstacles, which spend any shot.
inline constexpr std::string_view kTerrain = "Terrain";
inline constexpr std::string_view kIgnoreProjectile = "IgnoreProjectile";

}  // namespace Orbisvale::Tags
