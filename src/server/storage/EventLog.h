// The game's analytics events, in a database of their own beside the players'. They come often and in bulk, so writing
// them takes its own turns and never the one that every other request waits for. The log keeps the newest: past a
// count of events or a size of their bodies, the oldest are dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/storage/Database.h"

namespace Server {

/// Past either, the oldest events are dropped.
struct EventLimits {
    std::int64_t mostEvents = 100'000;
    /// Of the events' bodies, as the game sent them.
    std::int64_t mostBytes = std::int64_t{32} * 1024 * 1024;
};

class EventLog {
public:
    struct Event {
        std::string id;
        std::string name;
        std::string body;
    };

    struct Size {
        std::int64_t events = 0;
        std::int64_t bytes = 0;
    };

    /// A log that is damaged is set aside, and `announce` says where.
    explicit EventLog(const std::string& path, EventLimits limits = {},
                      const std::function<void(const std::string&)>& announce = {});

    /// Keeps the batch in one transaction, an event that it already has only once. Gives the number that were new.
    int Store(std::int64_t player, const std::vector<Event>& events, std::int64_t now);
    /// Deletes the player's events, and from now on drops any that are still on their way.
    void ForgetPlayer(std::int64_t player);
    /// Moves in the newest events that the players' database kept before the log had a file of its own. The caller
    /// then drops that table; until it has, this may run again and changes nothing.
    void Adopt(const std::string& playersPath);
    Size Kept();

private:
    void DropOldest();
    Size Tally();

    const EventLimits limits;
    std::mutex mutex;
    Database db;
    /// Player numbers are never given twice.
    std::set<std::int64_t> forgotten;
};

}  // namespace Server
