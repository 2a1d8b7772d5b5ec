// Cash purchases and their checkout page. No money moves: the page's buttons decide how a payment ends.
#pragma once

#include "server/LocalServer.h"
#include "server/routes/Call.h"

namespace Server {

Reply StartPayment(Call& call);
Reply GetPaymentStatus(Call& call);

/// A browser opens these without a bearer; the random token in the address is what admits it.
Reply ShowCheckout(Call& call);
Reply SubmitCheckout(Call& call);

/// False, and nothing changes, unless the payment is pending.
bool SettlePayment(const Context& context, const std::string& purchaseId, EPaymentStatus status);
std::vector<std::string> PendingPayments(const Context& context);

}  // namespace Server
