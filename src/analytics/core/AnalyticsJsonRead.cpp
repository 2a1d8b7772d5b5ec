#include <nlohmann/json.hpp>

#include "analytics/core/AnalyticsJson.h"

namespace Lumbrix::Analytics {
namespace {

// Values are only ever looked at through references: copying one recurses, and a file may nest to any depth.
using Json = nlohmann::json;

/// Null when `object` is no object or lacks the member.
const Json& Member(const Json& object, const char* key) {
    static const Json kNull;
    const auto found = object.find(key);
    return found != object.end() ? *found : kNull;
}

std::optional<std::string> ReadText(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<UtcTime> ReadTime(const Json& object, const char* key) {
    return ParseTimestamp(ReadText(object, key).value_or(""));
}

/// Keeps every scalar as it stands, whatever its key or length.
PropertyMap ReadProperties(const Json& object) {
    PropertyMap properties;
    const Json& members = Member(object, "properties");
    if (!members.is_object()) return properties;

    for (const auto& [key, value] : members.get_ref<const Json::object_t&>()) {
        if (value.is_string()) {
            properties.emplace(key, value.get<std::string>());
        } else if (value.is_boolean()) {
            properties.emplace(key, value.get<bool>());
        } else if (value.is_number_float()) {
            properties.emplace(key, value.get<double>());
        } else if (value.is_number_unsigned()) {
            properties.emplace(key, value.get<std::uint64_t>());
        } else if (value.is_number_integer()) {
            properties.emplace(key, value.get<std::int64_t>());
        }
    }
    return properties;
}

std::optional<AnalyticsEvent> ReadEvent(const Json& object) {
    std::string id = ReadText(object, "event_id").value_or("");
    std::string name = ReadText(object, "event_name").value_or("");
    const auto timestamp = ReadTime(object, "timestamp");
    if (id.empty() || name.empty() || !timestamp) return std::nullopt;

    const Json& schemaVersion = Member(object, "schema_version");
    const Json& device = Member(object, "device");
    return AnalyticsEvent{
        .EventId = std::move(id),
        .SchemaVersion = schemaVersion.is_number_integer() ? schemaVersion.get<int>() : 0,
        .EventName = std::move(name),
        .TimestampUtc = *timestamp,
        .SessionId = ReadText(object, "session_id"),
        .GameVersion = ReadText(object, "game_version"),
        .Platform = ReadText(object, "platform"),
        .DeviceOs = ReadText(device, "os"),
        .DeviceModel = ReadText(device, "model"),
        .Properties = ReadProperties(object),
    };
}

std::optional<AnalyticsSessionState> ReadSession(const Json& object) {
    std::string id = ReadText(object, "id").value_or("");
    const auto started = ReadTime(object, "started");
    if (id.empty() || !started) return std::nullopt;
    return AnalyticsSessionState{std::move(id), *started, ReadTime(object, "backgrounded")};
}

std::optional<AnalyticsOpenBattle> ReadBattle(const Json& object) {
    std::string sessionId = ReadText(object, "session_id").value_or("");
    const auto at = ReadTime(object, "at");
    if (sessionId.empty() || !at) return std::nullopt;
    return AnalyticsOpenBattle{std::move(sessionId), *at, ReadProperties(object)};
}

/// A text that does not parse is a discarded value, which has no members either.
bool IsQueueFileDocument(const Json& document) {
    return Member(document, "events").is_array() && Member(document, "v") == AnalyticsJson::kQueueFileVersion;
}

Json Parse(std::string_view json) {
    // The parser would stop at a NUL byte and take the text before it for the whole file; JSON has none.
    if (json.find('\0') != std::string_view::npos) return Json(Json::value_t::discarded);
    return Json::parse(json, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

AnalyticsQueueFile AnalyticsJson::ReadQueueFile(std::string_view json) {
    const Json document = Parse(json);
    if (!IsQueueFileDocument(document)) return {};

    AnalyticsQueueFile file;
    for (const Json& object : Member(document, "events")) {
        if (auto e = ReadEvent(object)) file.Events.push_back(std::move(*e));
    }
    file.Session = ReadSession(Member(document, "session"));
    file.Battle = ReadBattle(Member(document, "battle"));
    return file;
}

bool AnalyticsJson::IsQueueFile(std::string_view json) {
    return IsQueueFileDocument(Parse(json));
}

}  // namespace Lumbrix::Analytics
