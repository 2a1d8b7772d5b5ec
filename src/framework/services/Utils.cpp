/*
 * Splits seconds into minutes and seconds; minutes never roll into hours, so 6000 gives "100:00".
 */
#include "framework/services/Utils.h"

#include <algorithm>

#include <fmt/core.h>

std::string Utils::BeautifyTimer(int inputSeconds) {
    const int seconds = std::max(inputSeconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}
