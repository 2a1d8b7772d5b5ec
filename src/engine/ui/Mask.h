/// Cuts its node's descendants to its rectangle, for the eye and for the pointer.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Mask final : public Component {};

}  // namespace Engine
