#include "battle/screens/GameScreen.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(GameScreen);
