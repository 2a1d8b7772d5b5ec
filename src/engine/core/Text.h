/// UTF-8 text, counted and cut by code points, and numbers read without regard to the locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Text {

/// Invalid bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Sanitized(std::string_view text);
std::size_t Length(std::string_view text);
/// The first `count` code points.
std::string Left(std::string_view text, std::size_t count);

/// In any script.
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsSpace(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

std::string Trim(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// Folds ASCII letters only, which is what keys and codes are made of.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The whole text must be the number; white space around it and a leading "+" pass.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// The shortest text that reads back as the same float: "0.1", "3".
std::string FromFloat(float value);

/// Leaves only letters, digits and "-._~", so that the result is one path segment or query value.
std::string PercentEncode(std::string_view text);
/// A malformed escape stays as it is.
std::string PercentDecode(std::string_view text);
std::string Base64(std::string_view bytes);

}  // namespace Engine::Text
