/*
 * Answers a request with the first scripted reply that fits it, and otherwise with the handler's
 * own, which a tamperer may look at and replace. One mutex guards the script, the log and the
 * tamperer, and it is not held while a handler or a tamperer runs, so a slow one does not hold up
 * other threads. The log entry is added last, when the status is known.
 */
#include "server/http/Interceptor.h"

#include <algorithm>
#include <utility>

namespace Server {

Reply Interceptor::Answer(const Request& request, const std::function<Reply(const Request&)>& serve) {
    const std::string route = request.path.substr(request.path.starts_with(kApiBase) ? kApiBase.size() : 0);
    const auto scripted = TakeScripted(request.method, route);
    LoggedRequest entry{request.method, route + request.queryText, request.bearer, request.body};
    Reply reply = scripted ? Reply{scripted->status, scripted->body} : Tamper(entry, [&] { return serve(request); });
    entry.status = reply.status;

    const std::scoped_lock lock(mutex);
    if (isRecording) log.push_back(std::move(entry));
    return reply;
}

Reply Interceptor::Tamper(const LoggedRequest& request, const std::function<Reply()>& serve) {
    std::unique_lock lock(mutex);
    const Tamperer decide = tamperer;
    // The copy is called without the lock, so a tamperer set meanwhile counts only from the next
    // request on.
    lock.unlock();
    if (!decide) return serve();

    Reply served;
    ScriptedReply chosen = decide(request, [&] {
        // A tamperer that never asks for this reply leaves `served` at its defaults, and so the
        // content type at application/json.
        served = serve();
        return ScriptedReply{served.status, served.body};
    });
    return {chosen.status, std::move(chosen.body), served.contentType};
}

std::optional<ScriptedReply> Interceptor::TakeScripted(const std::string& method, std::string_view route) {
    const std::scoped_lock lock(mutex);
    const auto next = std::ranges::find_if(
        script, [&](const Queued& queued) { return queued.method == method && MatchRoute(queued.route, route); });
    if (next == script.end()) return std::nullopt;
    ScriptedReply reply = std::move(next->reply);
    // A scripted reply plays once; two queued for the same route play in the order they were
    // queued.
    script.erase(next);
    return reply;
}

void Interceptor::StartRecording() {
    const std::scoped_lock lock(mutex);
    isRecording = true;
}

std::vector<LoggedRequest> Interceptor::TakeRequests() {
    const std::scoped_lock lock(mutex);
    return std::exchange(log, {});
}

void Interceptor::Script(std::string method, std::string route, ScriptedReply reply) {
    const std::scoped_lock lock(mutex);
    script.push_back({std::move(method), std::move(route), std::move(reply)});
}

void Interceptor::SetTamperer(Tamperer chosen) {
    const std::scoped_lock lock(mutex);
    tamperer = std::move(chosen);
}

}  // namespace Server
