// Stands between the network and the backend for the tests: keeps the request log, and plays scripted or tampered
// replies.
#pragma once

#include <mutex>

#include "server/LocalServer.h"
#include "server/http/Message.h"

namespace Server {

class Interceptor {
public:
    /// The scripted reply when one is queued for this request, and otherwise that of `serve`.
    Reply Answer(const Request& request, const std::function<Reply(const Request&)>& serve);

    void StartRecording();
    std::vector<LoggedRequest> TakeRequests();
    void Script(std::string method, std::string route, ScriptedReply reply);
    void SetTamperer(Tamperer chosen);

private:
    struct Queued {
        std::string method;
        std::string route;
        ScriptedReply reply;
    };

    std::optional<ScriptedReply> TakeScripted(const std::string& method, std::string_view route);
    Reply Tamper(const LoggedRequest& request, const std::function<Reply()>& serve);

    std::mutex mutex;
    bool isRecording = false;
    std::vector<LoggedRequest> log;
    std::vector<Queued> script;
    Tamperer tamperer;
};

}  // namespace Server
