// The route table over the content and the database. Requests take turns, each in one transaction, so a route never
// meets another half-way and a refused one leaves no trace.
#pragma once

#include <mutex>
#include <optional>

#include "server/LocalServer.h"
#include "server/routes/Call.h"
#include "server/storage/Safekeeping.h"

namespace Server {

class Backend {
public:
    /// Expects every option to be filled in.
    Backend(const Options& options, std::string origin);
    /// Takes a last copy of the database.
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    Reply Answer(const Request& request);
    /// True for a request that comes in bulk and keeps no other waiting, so that it can go to workers of its own.
    bool IsBulk(const Request& request) const;
    /// Runs `work` as a request would run; an exception undoes it.
    void Transact(const std::function<void(const Context&)>& work);
    /// What the start mended, in words for the player.
    const std::optional<std::string>& Mended() const { return mended; }

private:
    Reply Dispatch(const Request& request);
    void KeepCopy();

    std::function<UtcTime()> clock;
    const Content content;
    const Site site;
    std::mutex turn;
    /// Copies take turns of their own, outside the requests'.
    std::mutex copying;
    const Safekeeping safekeeping;
    const std::optional<std::string> mended;
    Database db;
    EventLog events;
};

}  // namespace Server
