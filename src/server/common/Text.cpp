#include "server/common/Text.h"

#include <charconv>

namespace Server {

std::string FillIn(std::string_view text, const std::function<std::string(const std::string&)>& valueOf) {
    std::string filled;
    for (;;) {
        const auto open = text.find("{{");
        const auto close = text.find("}}", open);
        if (close == std::string_view::npos) return filled.append(text);
        filled.append(text.substr(0, open)).append(valueOf(std::string(text.substr(open + 2, close - open - 2))));
        text.remove_prefix(close + 2);
    }
}

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace Server
