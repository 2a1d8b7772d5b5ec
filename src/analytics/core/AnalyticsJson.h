// The library's two documents: the upload batch and the queue file. Other programs read both, so member order,
// the omission of absent members and the form of timestamps are fixed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/core/AnalyticsEvent.h"
#include "analytics/core/AnalyticsSession.h"

namespace Lumbrix::Analytics {

struct AnalyticsQueueFile {
    EventList Events;
    std::optional<AnalyticsSessionState> Session;
    std::optional<AnalyticsOpenBattle> Battle;
};

class AnalyticsJson {
public:
    static constexpr int kQueueFileVersion = 1;

    /// Both writers throw on a value that JSON cannot hold. Sanitised events have none.
    static std::string Batch(const EventList& events);
    static std::string QueueFile(const EventList& events, const std::optional<AnalyticsSessionState>& session,
                                 const std::optional<AnalyticsOpenBattle>& battle);

    /// Never fails: a damaged, foreign or newer file is empty, and bad events inside a good one are skipped.
    static AnalyticsQueueFile ReadQueueFile(std::string_view json);
    /// False for the text that `ReadQueueFile` treats as damaged, foreign or newer, which the game then keeps aside.
    static bool IsQueueFile(std::string_view json);
};

}  // namespace Lumbrix::Analytics
