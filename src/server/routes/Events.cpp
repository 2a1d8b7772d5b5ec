#include "server/routes/Events.h"

namespace Server {
namespace {

constexpr std::size_t kMaxBatch = 100;
constexpr std::size_t kMaxNameBytes = 64;

const std::string& Name(const Field& field) {
    if (field.Text().empty() || field.Text().size() > kMaxNameBytes) field.Fail("has the wrong length");
    return field.Text();
}

}  // namespace

Reply StoreEvents(const EventCall& call) {
    const Field batch = call.body["events"];
    // Counted first: the views of a long list would take a while to make.
    if (batch.Count() > kMaxBatch) batch.Fail("has too many events");
    std::vector<EventLog::Event> events;
    for (const Field& event : batch.Items()) {
        events.push_back({Name(event["event_id"]), Name(event["event_name"]), event.Raw().dump()});
    }
    const int stored = call.log.Store(call.player, events, call.now);
    return Success({{"stored", stored}, {"duplicates", std::ssize(events) - stored}});
}

}  // namespace Server
