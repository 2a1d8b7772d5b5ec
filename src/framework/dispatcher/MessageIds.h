/// The messages that screens send each other. All go at once, to everyone, with no data.
#pragma once

#include <string_view>

namespace MessageIds {

/// The hero's skill slots changed.
inline constexpr std::string_view kUpdateSkillList = "UpdateSkillList";
inline constexpr std::string_view kUsernameUpdated = "USERNAME_UPDATED";
/// A news item that was unread has been shown.
inline constexpr std::string_view kNewsRead = "NEWS_READ";
/// The profile holds a new amount of Core.
inline constexpr std::string_view kCoinUpdated = "COIN_UPDATED";

}  // namespace MessageIds
