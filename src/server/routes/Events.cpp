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

Reply StoreEvents(Call& call) {
    const Field batch = call.Body()["events"];
    // Counted first: the views of a long list would take a while to make, and every request waits for this one.
    if (batch.Count() > kMaxBatch) batch.Fail("has too many events");
    const auto events = batch.Items();

    int stored = 0;
    for (const Field& event : events) {
        if (call.db.First("INSERT OR IGNORE INTO events VALUES (?, ?, ?, ?, ?) RETURNING event_id",
                          Name(event["event_id"]), call.player, Name(event["event_name"]), call.now,
                          event.Raw().dump())) {
            ++stored;
        }
    }
    return Success({{"stored", stored}, {"duplicates", std::ssize(events) - stored}});
}

}  // namespace Server
