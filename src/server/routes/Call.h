// What a route has to work with, and the ways in which it answers.
#pragma once

#include <functional>

#include "server/common/Field.h"
#include "server/common/Time.h"
#include "server/content/Content.h"
#include "server/http/Message.h"
#include "server/storage/Database.h"
#include "server/storage/EventLog.h"

namespace Server {

using PlayerId = std::int64_t;

/// Where this server can be reached, and where it puts what it cannot send.
struct Site {
    std::string origin;
    std::string outbox;
    std::function<void(const std::string&)> announce;
};

/// One transaction.
struct Context {
    Database& db;
    /// Has transactions of its own.
    EventLog& events;
    const Content& content;
    const Site& site;
    Millis now;
};

/// One request, inside its transaction.
struct Call : Context {
    const Request& request;
    const ParsedJson& parsedBody;
    /// The segment of the path that stood for the route's "*".
    std::string argument;
    /// Who sent it; 0 on routes that take no bearer.
    PlayerId player = 0;

    /// The body as JSON. The result lives as long as the call.
    Field Body() const { return parsedBody.Root(); }
    /// The argument as an id; 0, which nothing has, when it is no number.
    int ArgumentId() const;
    std::string PictureUrl(const std::string& name) const { return site.origin + "/pictures/" + name; }
};

/// Thrown to refuse a request and undo whatever it has written. The game signs the player out on 401 and quits on
/// 403, so ordinary refusals are 400, 404 or 409.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, std::string code, const std::string& message)
        : std::runtime_error(message), status(status), code(std::move(code)) {}

    Reply ToReply() const;

private:
    int status;
    std::string code;
};

Refusal NotFound(std::string_view what);

Reply Success(const Json& data = nullptr);
/// For data that is JSON text already.
Reply SuccessWithText(std::string_view data);

/// The time in that column as text, or null.
Json TimeOrNull(const Row& row, std::string_view column);

}  // namespace Server
