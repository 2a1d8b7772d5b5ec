// The solids that models are put together from: box, ball, rock, lathe, limb and plate.
#pragma once

#include <optional>

#include "bake/model/Model.h"

namespace Bake {

/// The faces of the shape that `part` names, in the shape's own space, or nothing if it names none.
/// `paint` runs from ring to ring of a lathe, from point to point of a limb, and up everything else.
std::optional<Faces> BuildShape(const Value& part, const Gradient& paint);

}  // namespace Bake
