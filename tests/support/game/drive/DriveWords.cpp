/*
 * Splits a command line into words and reads them as numbers, times or options. The constructor
 * repeatedly skips spaces, finds where the next word ends by its first character, and stores it
 * with its quotes resolved; the first word becomes the command.
 */
#include "support/game/drive/DriveWords.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Text.h"

namespace {

constexpr std::string_view kSpaces = " \t\r";

/// Just past the quote that closes the one at `open`.
std::size_t EndOfQuoted(std::string_view text, std::size_t open) {
    for (std::size_t index = open + 1; index < text.size(); ++index) {
        if (text[index] == '"') return index + 1;
        // Skips the escaped character, so that in "a\"b" the inner quote does not end the word.
        if (text[index] == '\\') ++index;
    }
    throw std::runtime_error("A quote is not closed");
}

std::size_t EndOfJson(std::string_view text) {
    int depth = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        // Jumps to the closing quote, so that braces inside a string are not counted: {"a":"}"}
        // ends at its last brace.
        if (character == '"') index = EndOfQuoted(text, index) - 1;
        if (character == '{' || character == '[') ++depth;
        if ((character == '}' || character == ']') && --depth == 0) return index + 1;
    }
    throw std::runtime_error("A brace or bracket is not closed; put such a word in quotes");
}

std::size_t EndOfWord(std::string_view text) {
    if (text.front() == '"') return EndOfQuoted(text, 0);
    if (text.front() == '{' || text.front() == '[') return EndOfJson(text);
    // The last word has no space after it; npos is then cut down to the length of the text.
    return std::min(text.find_first_of(kSpaces), text.size());
}

std::string Unquoted(std::string_view word) {
    if (word.front() != '"') return std::string(word);
    std::string text;
    // The bounds leave out both outer quotes. After a backslash, n becomes a line break and any
    // other character stands for itself.
    for (std::size_t index = 1; index + 1 < word.size(); ++index) {
        const bool escaped = word[index] == '\\';
        if (escaped) ++index;
        text += escaped && word[index] == 'n' ? '\n' : word[index];
    }
    return text;
}

}  // namespace

DriveWords::DriveWords(std::string_view line) {
    // A word ends where its quote or brace closes, even with no space after it: "a"b gives the two
    // words a and b.
    for (std::size_t start = 0; (start = line.find_first_not_of(kSpaces)) != std::string_view::npos;) {
        line.remove_prefix(start);
        const std::size_t end = EndOfWord(line);
        words.push_back(Unquoted(line.substr(0, end)));
        line.remove_prefix(end);
    }
    // A blank line leaves the command empty, which DriveSession::Run reports as unknown.
    if (words.empty()) return;
    command = words.front();
    words.erase(words.begin());
}

float DriveWords::Number(std::size_t index) const {
    // A missing word makes `at` throw, and the check below also refuses infinity and NaN.
    const auto number = Engine::Text::ParseFloat(words.at(index));
    if (!number || !std::isfinite(*number)) throw std::runtime_error("\"" + words[index] + "\" is not a number");
    return *number;
}

float DriveWords::Seconds(std::size_t index, float fallback) const {
    const float seconds = index < words.size() ? Number(index) : fallback;
    if (seconds < 0) throw std::runtime_error("A time cannot be negative");
    return seconds;
}

std::optional<std::string> DriveWords::Option(std::string_view name) const {
    // The "=" belongs to the prefix, so "stage" does not match "stages=2". The first match wins,
    // and "stage=" yields an empty string, not nullopt.
    const std::string prefix = std::string(name) + "=";
    for (const std::string& word : words) {
        if (word.starts_with(prefix)) return word.substr(prefix.size());
    }
    return std::nullopt;
}
