/*
 * Reads, replaces and deletes the queue file, with each disk operation wrapped in Quietly. A
 * failed read looks like a missing file, and a failed write or deletion goes unreported.
 */
#include "analytics/driver/AnalyticsStorage.h"

#include "analytics/core/AnalyticsJson.h"
#include "analytics/driver/Quietly.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace {

/// Twenty times a full queue. Parsing whatever lies there would let one file hold up the start of the game.
constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;

}  // namespace

std::string AnalyticsStorage::Path() {
    return Engine::Files::InDataFolder("analytics-queue.json");
}

std::optional<std::string> AnalyticsStorage::Read() {
    std::optional<std::string> text;
    Quietly([&] { text = Engine::Files::Read(Path(), kMaxFileBytes); });
    return text;
}

std::string AnalyticsStorage::ReadOrSetAside() {
    if (auto text = Read(); text && Lumbrix::Analytics::AnalyticsJson::IsQueueFile(*text)) return std::move(*text);
    Quietly([] {
        const std::string path = Path();
        // Read gives none for a missing file as well as for an unreadable or oversized one. This
        // check keeps a first run, which has no file yet, from being logged as an error.
        if (!Engine::Files::Exists(path)) return;
        const auto aside = Engine::Files::SetAside(path);
        Engine::Log::Error("{} cannot be read, and {}", path, aside ? "was moved to " + *aside : "could not be moved");
    });
    return {};
}

void AnalyticsStorage::Write(std::string_view json) {
    // Nothing to keep means no file, rather than an empty one that the next start would set aside.
    if (json.empty()) {
        Clear();
    } else {
        Quietly([&] { Engine::Files::ReplaceAtomically(Path(), json); });
    }
}

void AnalyticsStorage::Clear() {
    Quietly([] { Engine::Files::Delete(Path()); });
}
