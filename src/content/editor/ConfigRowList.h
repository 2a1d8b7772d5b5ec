/// What both kinds of editor panel share: rows that are made from a template when first needed, and then reused.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "content/editor/ConfigRow.h"

namespace Orbisvale::Data {

class ConfigRowList : public Engine::Component {
public:
    static void Describe(Engine::Fields<ConfigRowList>& fields);

    /// The hidden ones too.
    const std::vector<Engine::Ref<ConfigRow>>& ConfigRows() const { return configRows; }

protected:
    /// Empties and hides every row, and makes sure that there are at least `count`.
    void PrepareRows(std::size_t count);

private:
    Engine::Ref<ConfigRow> configRow;
    Engine::Ref<Engine::Node> panelContent;
    std::vector<Engine::Ref<ConfigRow>> configRows;
};

/// A list whose rows show models of one type.
template <class T>
class ModelRowList : public ConfigRowList {
public:
    /// Rows beyond the last model stay hidden.
    void RefreshData(const std::vector<std::shared_ptr<T>>& datas) {
        PrepareRows(datas.size());
        for (std::size_t index = 0; index < datas.size(); ++index) SetConfigRowData(datas[index], *ConfigRows()[index]);
    }

    virtual void SetConfigRowData(const std::shared_ptr<T>& modelData, ConfigRow& configRow) {
        configRow.SetDataModel(modelData);
        configRow.GetNode()->SetActive(true);
    }
};

}  // namespace Orbisvale::Data
