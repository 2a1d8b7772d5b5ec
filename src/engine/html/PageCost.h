/// What laying a page out will cost, told from the page itself before the layout library sees it. The library matches
/// selectors by trying every ancestor for each descendant combinator, so a short rule over deep nesting can take hours;
/// tables take a cell of memory and time for every place that `colspan` and `rowspan` claim; and every word and space
/// becomes an object. A page that would cost more than a page of its kind ever needs is refused, with the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::PageCost {

/// The limits. A matching step is a test of one part of a selector at one element, by its tag or by one of its classes,
/// attributes or pseudo-classes, about 70 ns; counting an element's place among its siblings takes a tenth of a step
/// for each of them.
inline constexpr std::size_t kLongestPage = std::size_t{1} << 20;
inline constexpr std::size_t kMostTags = 20'000;
inline constexpr int kDeepestNesting = 100;
inline constexpr double kMostMatchingSteps = 5e6;
inline constexpr double kMostTableCells = 100'000;
inline constexpr double kMostWords = 100'000;

/// Why the page cannot be shown, in a sentence; nothing when it can. `masterStyle` is the style sheet that every page
/// starts from.
std::optional<std::string> Refusal(std::string_view html, std::string_view masterStyle);

}  // namespace Engine::PageCost
