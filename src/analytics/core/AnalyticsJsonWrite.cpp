/*
 * Writes events, sessions and battles as JSON text by hand, with the JSON library used just to
 * quote strings. Small writers each build one object through a shared builder and hand its text to
 * the writer above them, up to the upload batch or the queue file. The member names must stay in
 * step with those that the queue file's reader looks up.
 */
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "analytics/core/AnalyticsJson.h"

namespace Lumbrix::Analytics {
namespace {

std::string Quoted(std::string_view text) {
    // The library's dump throws on text that is not valid UTF-8.
    return nlohmann::json(text).dump();
}

/// Not left to the JSON library, whose digits are not always the fewest.
std::string ShortestNumber(double value) {
    // JSON has neither NaN nor infinity.
    if (!std::isfinite(value)) throw std::invalid_argument("JSON has no form for this number");

    // For example, 0.1 gives "0.1", and 2.0 formatted as "2" leaves as "2.0", so that the reader
    // again takes it for a double. "1e+20" has an exponent and stays as it is.
    std::string text = fmt::to_string(value);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";  // So that it does not read back as an integer.
    return text;
}

/// A compact object whose members keep the order in which they are added.
class ObjectText {
public:
    // The value goes in verbatim, so it must already be complete JSON; just the key is quoted
    // here. Duplicate keys are not detected.
    void AddJson(std::string_view key, std::string_view json) {
        if (!members.empty()) members += ',';
        members.append(Quoted(key)).append(":").append(json);
    }

    /// An absent text leaves the member out.
    void AddText(std::string_view key, const std::optional<std::string>& text) {
        if (text) AddJson(key, Quoted(*text));
    }

    void AddTime(std::string_view key, std::optional<UtcTime> time) {
        if (time) AddText(key, FormatTimestamp(*time));
    }

    std::string Finish() const { return '{' + members + '}'; }

private:
    std::string members;
};

std::string WriteProperties(const PropertyMap& properties) {
    ObjectText object;
    for (const auto& [key, property] : properties) {
        // The stored value holds one alternative, so at most one of these tests succeeds. An empty
        // value matches none of them and its member is left out.
        const auto* value = &property.Stored();
        if (const auto* text = std::get_if<std::string>(value)) object.AddText(key, *text);
        if (const auto* flag = std::get_if<bool>(value)) object.AddJson(key, *flag ? "true" : "false");
        if (const auto* integer = std::get_if<std::int64_t>(value)) object.AddJson(key, std::to_string(*integer));
        if (const auto* number = std::get_if<double>(value)) object.AddJson(key, ShortestNumber(*number));
    }
    return object.Finish();
}

// An event with neither text, or with empty ones, gets no "device" member at all. If one of the
// two is filled, an empty other one is still written as "".
bool NamesADevice(const AnalyticsEvent& e) {
    return (e.DeviceOs && !e.DeviceOs->empty()) || (e.DeviceModel && !e.DeviceModel->empty());
}

std::string WriteDevice(const AnalyticsEvent& e) {
    ObjectText object;
    object.AddText("os", e.DeviceOs);
    object.AddText("model", e.DeviceModel);
    return object.Finish();
}

std::string WriteEvent(const AnalyticsEvent& e) {
    ObjectText object;
    object.AddText("event_id", e.EventId);
    object.AddJson("schema_version", std::to_string(e.SchemaVersion));
    object.AddText("event_name", e.EventName);
    object.AddTime("timestamp", e.TimestampUtc);
    object.AddText("session_id", e.SessionId);
    object.AddText("game_version", e.GameVersion);
    object.AddText("platform", e.Platform);
    if (NamesADevice(e)) object.AddJson("device", WriteDevice(e));
    object.AddJson("properties", WriteProperties(e.Properties));
    return object.Finish();
}

std::string WriteEvents(const EventList& events) {
    std::string items;
    for (const AnalyticsEvent& e : events) {
        // An item is at least "{}", so the text is empty just before the first one.
        if (!items.empty()) items += ',';
        items += WriteEvent(e);
    }
    return '[' + items + ']';
}

std::string WriteSession(const AnalyticsSessionState& session) {
    ObjectText object;
    object.AddText("id", session.Id);
    object.AddTime("started", session.StartedUtc);
    object.AddTime("backgrounded", session.BackgroundedUtc);
    return object.Finish();
}

std::string WriteBattle(const AnalyticsOpenBattle& battle) {
    ObjectText object;
    object.AddText("session_id", battle.SessionId);
    object.AddTime("at", battle.AtUtc);
    object.AddJson("properties", WriteProperties(battle.Properties));
    return object.Finish();
}

}  // namespace

std::string AnalyticsJson::Batch(const EventList& events) {
    ObjectText object;
    object.AddJson("events", WriteEvents(events));
    return object.Finish();
}

std::string AnalyticsJson::QueueFile(const EventList& events, const std::optional<AnalyticsSessionState>& session,
                                     const std::optional<AnalyticsOpenBattle>& battle) {
    ObjectText object;
    // The reader rejects the whole file unless this number equals its own version.
    object.AddJson("v", std::to_string(kQueueFileVersion));
    object.AddJson("events", WriteEvents(events));
    if (session) object.AddJson("session", WriteSession(*session));
    // The reader discards a battle without a session identifier, so such a marker is not written.
    if (battle && !battle->SessionId.empty()) object.AddJson("battle", WriteBattle(*battle));
    return object.Finish();
}

}  // namespace Lumbrix::Analytics
