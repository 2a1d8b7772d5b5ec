/// The shop is for players with a platform account: a guest is asked to link one on the way in.
#pragma once

#include "engine/tasks/Task.h"

class AccountGate {
public:
    /// Whether the caller may open the shop. Anyone but a signed-in guest passes at once, unasked.
    static Engine::Task<bool> AllowShopAsync();
};
