#include "engine/html/PageCost.h"

#include <fmt/format.h>
#include <gumbo.h>
#include <litehtml/litehtml.h>

#include <algorithm>
#include <charconv>
#include <span>
#include <vector>

#include "engine/core/ScopeGuard.h"
#include "engine/core/Text.h"

namespace Engine::PageCost {
namespace {

/// The layout library's rowspan and colspan are taken as written; these are the largest a browser would take.
constexpr long long kWidestSpan = 1000;
constexpr long long kTallestSpan = 65534;
constexpr double kSiblingStep = 0.1;

/// One element of the page, in document order: a parent always comes before its children.
struct Element {
    std::string tag;
    int parent = -1;
    int previous = -1;
    int depth = 0;
    /// The elements beside it under its parent, itself included.
    int siblings = 1;
};

struct Table {
    double rows = 0;
    double columns = 0;
    double spannedRows = 0;
};

/// What the page holds, gathered in one walk of its tree.
struct Contents {
    std::vector<Element> elements;
    std::string style;
    int depth = 0;
    double textPieces = 0;
    double tableCells = 0;
};

std::string TagOf(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    return Text::ToLower(std::string_view(name.data, name.length));
}

long long NumberIn(const GumboElement& element, const char* attribute, long long largest) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, attribute);
    if (!found) return 1;
    const std::string text = Text::Trim(found->value);
    long long value = 1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) return largest + 1;
    return error == std::errc() ? std::max(value, 1LL) : 1;
}

/// Words and each space between them become an object of their own, and every character of white space counts where
/// it is kept as written.
double PiecesOf(std::string_view text) {
    double pieces = 0;
    bool inWord = false;
    for (const char letter : text) {
        const bool space = letter == ' ' || letter == '\n' || letter == '\t' || letter == '\r' || letter == '\f';
        if (space) ++pieces;
        if (!space && !inWord) ++pieces;
        inWord = !space;
    }
    return pieces;
}

class Walk {
public:
    explicit Walk(Contents& contents) : contents(contents) {}

    void Visit(const GumboNode& node, int parent, int depth) {
        if (depth > kDeepestNesting) return;
        const GumboVector& children = node.v.element.children;
        const std::string tag = contents.elements[parent].tag;
        if (tag == "style") return TakeStyle(children);
        if (tag == "table") tables.emplace_back();
        if (tag == "tr" && !tables.empty()) CountRow(children);

        int previous = -1;
        std::vector<int> placed;
        for (unsigned index = 0; index < children.length; ++index) {
            const auto& child = *static_cast<const GumboNode*>(children.data[index]);
            if (child.type == GUMBO_NODE_TEXT || child.type == GUMBO_NODE_WHITESPACE ||
                child.type == GUMBO_NODE_CDATA) {
                if (tag != "script") contents.textPieces += PiecesOf(child.v.text.text);
            }
            if (child.type != GUMBO_NODE_ELEMENT && child.type != GUMBO_NODE_TEMPLATE) continue;
            previous = Add(child.v.element, parent, previous, depth + 1);
            placed.push_back(previous);
            Visit(child, previous, depth + 1);
        }
        for (const int each : placed) contents.elements[each].siblings = static_cast<int>(placed.size());
        if (tag == "table") EndTable();
    }

    int Add(const GumboElement& element, int parent, int previous, int depth) {
        contents.elements.push_back({TagOf(element), parent, previous, depth});
        contents.depth = std::max(contents.depth, depth);
        return static_cast<int>(contents.elements.size()) - 1;
    }

private:
    void TakeStyle(const GumboVector& children) {
        for (unsigned index = 0; index < children.length; ++index) {
            const auto& child = *static_cast<const GumboNode*>(children.data[index]);
            if (child.type == GUMBO_NODE_TEXT || child.type == GUMBO_NODE_WHITESPACE) {
                contents.style += child.v.text.text;
                contents.style += '\n';
            }
        }
    }

    void CountRow(const GumboVector& cells) {
        Table& table = tables.back();
        double columns = 0;
        for (unsigned index = 0; index < cells.length; ++index) {
            const auto& cell = *static_cast<const GumboNode*>(cells.data[index]);
            if (cell.type != GUMBO_NODE_ELEMENT) continue;
            if (cell.v.element.tag != GUMBO_TAG_TD && cell.v.element.tag != GUMBO_TAG_TH) continue;
            columns += static_cast<double>(NumberIn(cell.v.element, "colspan", kWidestSpan));
            const auto rows = static_cast<double>(NumberIn(cell.v.element, "rowspan", kTallestSpan));
            table.spannedRows = std::max(table.spannedRows, table.rows + rows);
        }
        table.columns = std::max(table.columns, columns);
        table.rows += 1;
    }

    void EndTable() {
        const Table table = tables.back();
        tables.pop_back();
        contents.tableCells += std::max(table.rows, table.spannedRows) * std::max(table.columns, 1.0);
    }

    Contents& contents;
    std::vector<Table> tables;
};

/// Whether a part of a selector walks its element's brothers and sisters to find its place among them.
bool CountsSiblings(const litehtml::css_element_selector& part) {
    return std::ranges::any_of(part.m_attrs, [](const litehtml::css_attribute_selector& attribute) {
        const std::string_view name = attribute.val;
        return attribute.condition == litehtml::select_pseudo_class &&
               (name.starts_with("nth-") || name.starts_with("last-") || name.starts_with("only-") ||
                name.ends_with("-of-type"));
    });
}

/// A part is tried by its tag and then by each of its classes, attributes and pseudo-classes in turn, so a part of
/// thousands of classes costs thousands of steps wherever it is tried.
double TestsOf(const litehtml::css_element_selector& part) {
    return 1.0 + static_cast<double>(part.m_attrs.size());
}

bool MayMatch(const litehtml::css_element_selector& part, const Element& element) {
    return part.m_tag.empty() || part.m_tag == "*" || part.m_tag == element.tag;
}

/// The selector as tags and combinators, leftmost first: "section div > span".
std::string Describe(std::span<const litehtml::css_selector* const> parts) {
    static constexpr const char* kCombinators[] = {" ", " > ", " + ", " ~ "};
    std::string text;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (part != parts.rbegin()) text += kCombinators[(*part)->m_combinator];
        text += (*part)->m_right.m_tag.empty() ? "*" : (*part)->m_right.m_tag;
    }
    return text;
}

/// The tries that matching this selector against every element makes at most, as the library matches: from the right,
/// and for a descendant or a later sibling, every candidate in turn until one matches the rest. Every part is taken to
/// match wherever its tag does, so this is an upper bound.
double MatchingSteps(std::span<const litehtml::css_selector* const> parts, std::span<const Element> elements) {
    const std::size_t count = elements.size();
    const auto tryAt = [&](const litehtml::css_element_selector& part, std::size_t index) {
        return TestsOf(part) + (CountsSiblings(part) ? kSiblingStep * elements[index].siblings : 0);
    };
    std::vector<double> left(count);
    std::vector<double> here(count);
    std::vector<double> reach(count);
    for (std::size_t index = 0; index < count; ++index) left[index] = tryAt(parts.back()->m_right, index);

    for (std::size_t part = parts.size() - 1; part-- > 0;) {
        const litehtml::css_selector& selector = *parts[part];
        for (std::size_t index = 0; index < count; ++index) {
            const Element& element = elements[index];
            const int parent = element.parent;
            const int previous = element.previous;
            switch (selector.m_combinator) {
                case litehtml::combinator_descendant:
                    reach[index] = parent < 0 ? 0 : reach[parent] + left[parent];
                    break;
                case litehtml::combinator_child: reach[index] = parent < 0 ? 0 : left[parent]; break;
                case litehtml::combinator_adjacent_sibling: reach[index] = previous < 0 ? 0 : left[previous]; break;
                case litehtml::combinator_general_sibling:
                    reach[index] = previous < 0 ? 0 : reach[previous] + left[previous];
                    break;
            }
        }
        for (std::size_t index = 0; index < count; ++index) {
            here[index] =
                tryAt(selector.m_right, index) + (MayMatch(selector.m_right, elements[index]) ? reach[index] : 0);
        }
        std::swap(left, here);
    }
    double total = 0;
    for (const double steps : left) total += steps;
    return total;
}

std::vector<const litehtml::css_selector*> PartsOf(const litehtml::css_selector& selector) {
    std::vector<const litehtml::css_selector*> parts;
    for (const litehtml::css_selector* part = &selector; part; part = part->m_left.get()) parts.push_back(part);
    return parts;
}

std::optional<std::string> SelectorRefusal(const Contents& contents, std::string_view masterStyle) {
    litehtml::css sheet;
    sheet.parse_stylesheet(std::string(masterStyle).c_str(), nullptr, nullptr, nullptr);
    sheet.parse_stylesheet(contents.style.c_str(), nullptr, nullptr, nullptr);

    // Each test of each selector is made at each element at least once; beyond that, only the page's own rules can be
    // costly, and they are looked at one by one.
    double tests = 0;
    for (const auto& selector : sheet.selectors()) {
        for (const litehtml::css_selector* part : PartsOf(*selector)) tests += TestsOf(part->m_right);
    }
    const auto elements = static_cast<double>(contents.elements.size());
    if (tests * elements > kMostMatchingSteps) {
        return fmt::format("its {:.0f} elements and the {:.0f} tests of its style rules would take too long to match",
                           elements, tests);
    }
    double steps = 0;
    for (const auto& selector : sheet.selectors()) {
        const std::vector<const litehtml::css_selector*> chain = PartsOf(*selector);
        steps += MatchingSteps(chain, contents.elements);
        if (steps > kMostMatchingSteps) {
            return fmt::format(
                "its style rule \"{}\" would take too long to match against its {:.0f} elements, "
                "nested {} deep",
                Describe(chain), elements, contents.depth);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Why(std::string_view html, std::string_view masterStyle) {
    if (html.size() > kLongestPage) return fmt::format("it is larger than {} KB", kLongestPage / 1024);
    if (static_cast<std::size_t>(std::ranges::count(html, '<')) > kMostTags) {
        return fmt::format("it has more than {} tags", kMostTags);
    }

    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* tree = gumbo_parse_with_options(&options, html.data(), html.size());
    const ScopeGuard freeTree([&] { gumbo_destroy_output(&options, tree); });

    Contents contents;
    Walk walk(contents);
    walk.Add(tree->root->v.element, -1, -1, 0);
    walk.Visit(*tree->root, 0, 0);
    if (contents.depth > kDeepestNesting) return fmt::format("it nests more than {} deep", kDeepestNesting);
    if (contents.textPieces > kMostWords) return fmt::format("it holds more than {:.0f} words and spaces", kMostWords);
    if (contents.tableCells > kMostTableCells) {
        return fmt::format("its tables would take {:.0f} cells, and at most {:.0f} are shown", contents.tableCells,
                           kMostTableCells);
    }
    return SelectorRefusal(contents, masterStyle);
}

}  // namespace

std::optional<std::string> Refusal(std::string_view html, std::string_view masterStyle) {
    const std::optional<std::string> why = Why(html, masterStyle);
    if (!why) return std::nullopt;
    return "The page cannot be shown: " + *why + ".";
}

}  // namespace Engine::PageCost
