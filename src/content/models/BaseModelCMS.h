/// A row of a content table. A model presents one wire record, which it shares, under the game's names and types.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orbisvale::Data::CMS {

/// A row of the table editor, by column: a cell's new text, or nothing where it was left alone.
using EditedCells = std::vector<std::optional<std::string>>;

class BaseModelCMS {
public:
    virtual ~BaseModelCMS() = default;

    /// The row's key.
    virtual std::string ID() const { return {}; }
    /// The record as one line of JSON.
    virtual std::string CombineDataCellIntoJson() const { return {}; }
    /// Writes the edited cells into the record; cell 0 is the key, and is never written. What a model worked out at
    /// construction stays as it is. Throws `CellError`, having changed nothing, when a cell does not parse.
    virtual void UpdateData(const EditedCells& /*cells*/) {}
};

template <class Model>
using Rows = std::vector<std::shared_ptr<Model>>;

}  // namespace Orbisvale::Data::CMS
