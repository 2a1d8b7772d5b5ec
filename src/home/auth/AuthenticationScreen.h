/// The first screen, where the player signs in; a sign-out returns to it.
#pragma once

#include "framework/ui/UIScreenBase.h"

class AuthenticationScreen : public UIScreenBase {};
