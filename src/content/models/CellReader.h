/// Parses the table editor's cells for the models' `UpdateData`.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/records/RecordPtr.h"
#include "content/models/BaseModelCMS.h"

namespace Orbisvale::Data::CMS {

class CellError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Walks a row from cell 1. Each read takes the next cell, leaves its target alone if the cell was not edited, and
/// throws `CellError` if it does not parse.
class CellReader {
public:
    explicit CellReader(const EditedCells& cells) : cells(cells) {}

    /// One cell for each target: a text, an integer, a float or a truth value. True when any of them was edited.
    template <class... Value>
    bool Read(Value&... targets) {
        bool edited = false;
        ((edited |= ReadOne(targets)), ...);
        return edited;
    }

    /// The next cell's text, if it was edited.
    std::optional<std::string> Next();
    /// An `EElement` name, as the backend's id for that element.
    bool ReadElement(int& elementId);
    /// An `EDamageType` name, as a text that `ConvertToDamageType` reads back.
    void ReadDamageType(std::string& damageType);

    /// "3;7;" as one record for each id. A record that stays is kept whole. A blank cell leaves the list alone.
    template <class Record>
    bool ReadIds(RecordList<Record>& list, int Record::* id) {
        const auto pieces = NextPieces();
        if (!pieces) return false;
        RecordList<Record> edited;
        for (const std::string& piece : *pieces) edited.push_back(CopyOrMake(list, id, ToInt(piece)));
        list = std::move(edited);
        return true;
    }

    /// "3-10;7-5;" as enemies with their amounts, in the same manner. A piece without an amount is skipped.
    template <class Record>
    void ReadEnemyCounts(RecordList<Record>& list) {
        const auto pieces = NextPieces();
        if (!pieces) return;
        RecordList<Record> edited;
        for (const std::string& piece : *pieces) {
            const auto count = ToEnemyCount(piece);
            if (!count) continue;
            edited.push_back(CopyOrMake(list, &Record::enemyId, count->enemyId));
            edited.back()->amount = count->amount;
        }
        list = std::move(edited);
    }

    /// Refuses the cell that was read last.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct EnemyCount {
        int enemyId;
        int amount;
    };

    /// A copy, so that a cell which fails later finds the original untouched.
    template <class Record>
    static RecordPtr<Record> CopyOrMake(const RecordList<Record>& list, int Record::* id, int wanted) {
        for (const auto& record : list) {
            if ((*record).*id == wanted) return MakeRecord(*record);
        }
        Record made;
        made.*id = wanted;
        return MakeRecord(std::move(made));
    }

    bool ReadOne(std::string& target);
    bool ReadOne(int& target);
    bool ReadOne(float& target);
    bool ReadOne(bool& target);
    std::optional<std::vector<std::string>> NextPieces();
    int ToInt(std::string_view text) const;
    std::optional<EnemyCount> ToEnemyCount(std::string_view piece) const;

    const EditedCells& cells;
    std::size_t column = 0;
};

}  // namespace Orbisvale::Data::CMS
