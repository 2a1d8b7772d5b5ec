/*
 * Reduces the engine's description of build and device to a few coarse fields. System names are
 * first cut at the marks where details begin, then trimmed and shortened.
 */
#include "analytics/driver/DeviceReport.h"

#include "analytics/core/AnalyticsText.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/scene/Application.h"

namespace DeviceReport {
namespace {

namespace Text = Engine::Text;

constexpr std::size_t kMaxLength = 64;

/// A mark at the very start cuts nothing, since nothing would be left.
std::string_view Before(std::string_view text, std::string_view marks) {
    const std::size_t mark = text.find_first_of(marks);
    // Without a mark the position is npos, and substr returns the whole text.
    return mark == 0 ? text : text.substr(0, mark);
}

}  // namespace

Lumbrix::Analytics::AnalyticsEnvironment BuildEnvironment() {
    return {
        .GameVersion = Text::Sanitized(Engine::Application::Current().Settings().version),
        .Platform = PlatformName(Engine::Device::PlatformName()),
        .DeviceOs = CoarseOs(Engine::Device::OperatingSystem()),
        .DeviceModel = Coarse(Engine::Device::Model()),
    };
}

std::string PlatformName(std::string_view platform) {
    for (const std::string_view known : {"android", "ios", "windows", "macos", "linux", "webgl"}) {
        if (Text::EqualsIgnoreCase(platform, known)) return std::string(known);
    }
    return "editor";
}

std::optional<std::string> CoarseOs(std::string_view description) {
    constexpr std::string_view kAndroid = "Android OS ";
    // Other systems lose what follows a slash or bracket: "Windows 11 (x64)" becomes "Windows 11",
    // its last blank removed by Coarse.
    if (!Lumbrix::Analytics::StartsWithIgnoringCase(description, kAndroid)) return Coarse(Before(description, "/("));

    const std::string rest = Text::Trim(description.substr(kAndroid.size()));
    // Here a blank ends the version too, so "14 / API-34" leaves "14".
    return "Android " + Text::Sanitized(Before(rest, " /("));
}

std::optional<std::string> Coarse(std::string_view value) {
    if (value.empty()) return std::nullopt;
    // The limit counts characters, not bytes: 64 two-byte letters stay whole at 128 bytes.
    return Lumbrix::Analytics::CutText(Text::Trim(value), kMaxLength);
}

}  // namespace DeviceReport
