/*
 * Registers the mask, a component without fields or methods of its own.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Engine::Mask);
