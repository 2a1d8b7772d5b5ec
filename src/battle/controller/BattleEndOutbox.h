/// The report of a finished battle, kept on the device until the backend has taken it, so that a failure the player
/// can mend (no connection, a full disk) never loses a battle's end. While its battle runs, the battle sends it, and
/// again once the player has closed the dialog of a failure. After that it goes in the background: when any later
/// request succeeds and at the next start, a few times with a growing wait, and at the latest before a new battle
/// opens, since that would close this one without its rewards. The backend ends a battle once, and a report of one
/// that has already ended counts as taken.
#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace Orbisvale::BattleEndOutbox {

struct Report {
    std::string sessionId;
    /// The `BattleEndSessionRequest` as JSON text.
    std::string body;
};

/// Stored at once, in place of any older one. It survives a sign-out, so that a guest who signs in again as the same
/// player still gets it; another player's backend refuses it, and then it is dropped.
void Keep(const Report& report);
std::optional<Report> Pending();
/// Once the backend has taken it.
void Forget(const std::string& sessionId);

/// A start-up hook: from now on a request that succeeds sends the kept report.
void Watch();
/// In the background, without dialogs: up to a few tries with a growing wait, unless a send is on its way.
void SendSoon();
/// Done once no report is kept, or a send has failed.
Engine::Task<> SendBeforeNewBattle();

}  // namespace Orbisvale::BattleEndOutbox
