// The ground of a stage: a flat mosaic coloured by patches and trails, with small things strewn over it.
#pragma once

#include <functional>

#include "bake/model/Model.h"

namespace Bake {

/// `buildPart` makes the faces of a thing that is to be strewn.
Faces BuildTerrain(const Value& terrain, const Palette& palette, const std::function<Faces(const Value&)>& buildPart);

}  // namespace Bake
