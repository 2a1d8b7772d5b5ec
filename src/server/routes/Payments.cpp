#include "server/routes/Payments.h"

#include <fmt/format.h>

#include "server/common/Secrets.h"
#include "server/common/Text.h"
#include "server/routes/Shop.h"

namespace Server {
namespace {

constexpr std::chrono::minutes kCheckoutLifetime{30};

/// One way for a payment to end, under its name in each place.
struct Ending {
    EPaymentStatus status;
    std::string_view stored;
    std::string_view formBody;
    std::string_view inLink;
    std::string_view headline;
};

constexpr Ending kEndings[] = {
    {EPaymentStatus::Completed, "completed", "choice=pay", "success", "Purchase complete"},
    {EPaymentStatus::Failed, "failed", "choice=fail", "failed", "The payment failed"},
    {EPaymentStatus::Cancelled, "cancelled", "choice=cancel", "cancelled", "The purchase was cancelled"},
};

/// A checkout that was left open for too long counts as cancelled.
std::string StatusOf(const Context& context, const Row& payment) {
    const bool hasLapsed = payment.Text("status") == "pending" && payment.Int("expires_at") <= context.now;
    return hasLapsed ? "cancelled" : payment.Text("status");
}

Row RequireCheckout(const Call& call) {
    auto payment = call.db.First("SELECT * FROM payments WHERE checkout_hash = ?", Hash(call.argument));
    if (!payment) throw NotFound("checkout");
    return std::move(*payment);
}

Reply Page(const std::string& html, const std::map<std::string, std::string>& values) {
    return {200, FillIn(html, [&](const std::string& name) { return EscapeHtml(values.at(name)); }),
            "text/html; charset=utf-8"};
}

Reply ResultPage(const Call& call, const Row& payment, const Ending& ending) {
    const auto link = fmt::format("lumbrixdawnway://payment?action=payment_result&status={}&purchaseId={}",
                                  ending.inLink, payment.Text("purchase"));
    return Page(call.content.checkoutResultPage, {{"headline", std::string(ending.headline)}, {"link", link}});
}

}  // namespace

Reply StartPayment(Call& call) {
    const Package& package = RequestedPackage(call, true);
    const std::string purchaseId = NewId();
    const std::string token = NewToken();
    call.db.Run(R"(INSERT INTO payments (purchase, checkout_hash, player, package, status, expires_at)
                   VALUES (?, ?, ?, ?, 'pending', ?))",
                purchaseId, Hash(token), call.player, package.id, call.now + ToMillis(kCheckoutLifetime));
    return Success({{"purchaseId", purchaseId},
                    {"checkoutUrl", call.site.origin + "/checkout/" + token},
                    {"amount", package.price},
                    {"amountUsd", package.price},
                    {"currency", "usd"}});
}

Reply GetPaymentStatus(Call& call) {
    const auto payment =
        call.db.First("SELECT * FROM payments WHERE purchase = ? AND player = ?", call.argument, call.player);
    if (!payment) throw NotFound("purchase");
    return Success({{"purchaseId", payment->Text("purchase")}, {"status", StatusOf(call, *payment)}});
}

Reply ShowCheckout(Call& call) {
    const Row payment = RequireCheckout(call);
    const auto* ending = std::ranges::find(kEndings, StatusOf(call, payment), &Ending::stored);
    if (ending != std::end(kEndings)) return ResultPage(call, payment, *ending);

    const Package* package = FindById(call.content.packages, payment.Int("package"));
    if (!package) throw NotFound("package");
    return Page(call.content.checkoutPage, {{"name", package->name},
                                            {"price", fmt::format("$ {:.2f}", package->price)},
                                            {"picture", call.PictureUrl(package->picture)}});
}

Reply SubmitCheckout(Call& call) {
    const Row payment = RequireCheckout(call);
    const auto* ending = std::ranges::find(kEndings, call.request.body, &Ending::formBody);
    if (ending == std::end(kEndings)) throw BadField("body: no such choice");
    SettlePayment(call, payment.Text("purchase"), ending->status);
    return ShowCheckout(call);
}

bool SettlePayment(const Context& context, const std::string& purchaseId, EPaymentStatus status) {
    const auto payment = context.db.First("SELECT * FROM payments WHERE purchase = ?", purchaseId);
    if (!payment || StatusOf(context, *payment) != "pending") return false;

    if (status == EPaymentStatus::Completed) {
        // The limit is checked again, since several checkouts for one package can be open side by side.
        const Package* package = FindById(context.content.packages, payment->Int("package"));
        if (package && !IsSoldOut(context, payment->Int("player"), *package)) {
            DeliverPackage(context, payment->Int("player"), *package);
        } else {
            status = EPaymentStatus::Failed;
        }
    }
    context.db.Run("UPDATE payments SET status = ? WHERE purchase = ?",
                   std::ranges::find(kEndings, status, &Ending::status)->stored, purchaseId);
    return true;
}

std::vector<std::string> PendingPayments(const Context& context) {
    std::vector<std::string> ids;
    for (const Row& payment : context.db.All("SELECT * FROM payments ORDER BY id")) {
        if (StatusOf(context, payment) == "pending") ids.push_back(payment.Text("purchase"));
    }
    return ids;
}

}  // namespace Server
