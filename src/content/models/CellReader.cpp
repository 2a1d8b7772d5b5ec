/*
 * Turns a row's edited cells into typed values, one column at a time. Each read moves on through
 * Next, so a caller's order of reads is the column order, and an unedited cell still uses up its
 * column. A value that does not parse ends in Fail, which throws and names the current column.
 */
#include "content/models/CellReader.h"

#include <fmt/core.h>

#include "content/ConfigManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data::CMS {

namespace Text = Engine::Text;

std::optional<std::string> CellReader::Next() {
    // Moves before it reads, so the first read gets cell 1. Past the end of a short row, reads
    // find nothing and leave their targets alone.
    ++column;
    return column < cells.size() ? cells[column] : std::nullopt;
}

// The column is not checked against the row's length, so call this only after a read that found a
// cell.
void CellReader::Fail(std::string_view problem) const {
    throw CellError(fmt::format("cell {} (\"{}\") {}", column, cells[column].value_or(""), problem));
}

bool CellReader::ReadOne(std::string& target) {
    const auto cell = Next();
    if (cell) target = *cell;
    return cell.has_value();
}

bool CellReader::ReadOne(int& target) {
    const auto cell = Next();
    if (cell) target = ToInt(*cell);
    return cell.has_value();
}

bool CellReader::ReadOne(float& target) {
    const auto cell = Next();
    if (!cell) return false;
    const auto number = Text::ParseFloat(*cell);
    if (!number) Fail("is not a number");
    target = *number;
    return true;
}

bool CellReader::ReadOne(bool& target) {
    const auto cell = Next();
    if (!cell) return false;
    const std::string word = Text::ToLower(Text::Trim(*cell));
    if (word != "true" && word != "false") Fail("is neither True nor False");
    target = word == "true";
    return true;
}

bool CellReader::ReadElement(int& elementId) {
    const auto cell = Next();
    if (!cell) return false;
    const auto element = Engine::ParseEnum<EElement>(*cell);
    // ParseEnum ignores case; comparing with the enum's own spelling makes the match exact.
    if (!element || Engine::EnumName(*element) != *cell) Fail("is not the name of an element");

    const auto elements = Tovrin::ServiceLocator::GetPlainService<ConfigManager>().ElementDatas();
    // Without a table no name can be turned into an id, so the cell is refused just as for a
    // missing element.
    const auto row = elements ? elements->GetElementData(*element) : nullptr;
    if (!row) Fail("is not in the element table");
    elementId = ToInt(row->ID());
    return true;
}

void CellReader::ReadDamageType(std::string& damageType) {
    // The backend has words for the other two types, but only a number for this one.
    if (ReadOne(damageType) && Text::EqualsIgnoreCase(Text::Trim(damageType), "Both")) damageType = "3";
}

std::optional<std::vector<std::string>> CellReader::NextPieces() {
    const auto cell = Next();
    if (!cell || Text::IsBlank(*cell)) return std::nullopt;
    auto pieces = Text::Split(*cell, ';');
    // Drops the blank piece after the closing ";" of "3;7;". A cell of just ";" gives an empty
    // list, which clears the target, while a blank cell returned above and leaves it alone.
    std::erase_if(pieces, Text::IsBlank);
    return pieces;
}

int CellReader::ToInt(std::string_view text) const {
    const auto number = Text::ParseInt(text);
    if (!number) Fail("needs a whole number");
    return *number;
}

std::optional<CellReader::EnemyCount> CellReader::ToEnemyCount(std::string_view piece) const {
    const auto parts = Text::Split(piece, '-');
    if (parts.size() < 2) return std::nullopt;
    // "3-10" gives enemy 3 with amount 10; parts after the second are ignored.
    return EnemyCount{ToInt(parts[0]), ToInt(parts[1])};
}

}  // namespace Orbisvale::Data::CMS
