/// The base of every content table: a list of models in the backend's order, looked up by key.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "backend/records/RecordPtr.h"
#include "content/models/BaseModelCMS.h"
#include "engine/tasks/Task.h"

namespace Orbisvale::Data::CMS {

/// What does not depend on the kind of row. Tables are owned by `shared_ptr`, so that one which is replaced while its
/// request is under way lives until the reply.
class ContentTable : public std::enable_shared_from_this<ContentTable> {
public:
    virtual ~ContentTable() = default;

    /// The preference key under which the table editor stores its copy.
    virtual std::string FileName() const { return {}; }
    /// Requests the rows, and tells whether they came. A table that `ConfigManager` fills has nothing to request.
    virtual Engine::Task<bool> LoadDataFromCMS() { return Engine::Task<bool>::Done(true); }

    /// One line of JSON for each row.
    virtual std::string GetCurrentDataAsJson() const = 0;
    /// Nothing reads the stored text back.
    void SaveToCache() const;

protected:
    static void WarnOfMiss(std::string_view id);
};

template <class T>
class BaseDataCMS : public ContentTable {
public:
    const Rows<T>& Datas() const { return datas; }

    /// The first row with exactly that key; null, with a warning, when there is none.
    std::shared_ptr<T> GetDataByID(std::string_view id) const {
        for (const auto& row : datas) {
            if (row->ID() == id) return row;
        }
        WarnOfMiss(id);
        return nullptr;
    }

    std::string GetCurrentDataAsJson() const final {
        std::string lines;
        for (std::size_t index = 0; index < datas.size(); ++index) {
            if (index > 0) lines += '\n';
            lines += datas[index]->CombineDataCellIntoJson();
        }
        return lines;
    }

protected:
    /// Replaces the rows by one model for each record.
    template <class Record>
    void SetRows(const RecordList<Record>& records) {
        datas.clear();
        for (const auto& record : records) {
            if (record) datas.push_back(std::make_shared<T>(record));
        }
    }

    Rows<T> datas;
};

}  // namespace Orbisvale::Data::CMS
