// The shop's shelves, purchases with Core, and the handing over of a package however it was paid for.
#pragma once

#include "server/routes/Call.h"

namespace Server {

Reply ListShopTabs(Call& call);
Reply ListPackages(Call& call);
Reply BuyWithCore(Call& call);

/// The package that the body names, provided that it is sold this way and that the player may still buy it.
const Package& RequestedPackage(Call& call, bool forCash);
bool IsSoldOut(const Context& context, PlayerId player, const Package& package);
void DeliverPackage(const Context& context, PlayerId player, const Package& package);

}  // namespace Server
