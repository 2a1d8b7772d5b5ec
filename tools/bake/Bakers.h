// Every sort of recipe that the tool knows.
#pragma once

#include "bake/core/Bakery.h"

namespace Bake {

std::span<const Baker> AllBakers();

}  // namespace Bake
