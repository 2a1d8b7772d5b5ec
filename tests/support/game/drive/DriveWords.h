/// A command line, split at spaces. Double quotes group words and take \" and \n; a word that starts with a brace or
/// a bracket is JSON, and runs as it stands to where that closes. Whatever is malformed throws `std::runtime_error`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DriveWords {
public:
    explicit DriveWords(std::string_view line);

    const std::string& Command() const { return command; }

    // The words after the command, from 0.

    std::size_t Count() const { return words.size(); }
    const std::vector<std::string>& All() const { return words; }
    const std::string& operator[](std::size_t index) const { return words.at(index); }
    float Number(std::size_t index) const;
    /// A number that is not negative; `fallback` when the line ends before it.
    float Seconds(std::size_t index, float fallback = 0) const;
    /// The value of a word "name=value".
    std::optional<std::string> Option(std::string_view name) const;

private:
    std::string command;
    std::vector<std::string> words;
};
