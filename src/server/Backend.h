// The route table over the content and the database. Requests take turns, each in one transaction, so a route never
// meets another half-way and a refused one leaves no trace.
#pragma once

#include <mutex>

#include "server/LocalServer.h"
#include "server/routes/Call.h"

namespace Server {

class Backend {
public:
    /// Expects every option to be filled in.
    Backend(const Options& options, std::string origin);

    Reply Answer(const Request& request);
    /// True for a request that comes in bulk and keeps no other waiting, so that it can go to workers of its own.
    bool IsBulk(const Request& request) const;
    /// Runs `work` as a request would run; an exception undoes it.
    void Transact(const std::function<void(const Context&)>& work);

private:
    Reply Dispatch(const Request& request);

    std::function<UtcTime()> clock;
    const Content content;
    const Site site;
    std::mutex turn;
    Database db;
    EventLog events;
};

}  // namespace Server
