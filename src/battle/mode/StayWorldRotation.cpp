/*
 * Registers the component, whose whole behaviour sits inline in its header.
 */
#include "battle/mode/StayWorldRotation.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Orbisvale::StayWorldRotation);
