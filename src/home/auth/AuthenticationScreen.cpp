#include "home/auth/AuthenticationScreen.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(AuthenticationScreen);
