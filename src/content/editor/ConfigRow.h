/// One row of the table editor: a line of input fields, and the model that they show.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/editor/BaseDataModel.h"
#include "content/models/BaseModelCMS.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextField;
}

namespace Orbisvale::Data {

class ConfigRow : public Engine::Component {
public:
    static void Describe(Engine::Fields<ConfigRow>& fields);

    /// A column that the row lacks is ignored. Lists are joined with ","; `isPercent` makes no difference.
    void SetData(int columnIndex, std::string_view data);
    void SetData(int columnIndex, int data);
    void SetData(int columnIndex, float data, bool isPercent = false);
    void SetData(int columnIndex, const std::vector<std::string>& datas);
    void SetData(int columnIndex, const std::vector<float>& datas, bool isPercent = false);
    std::vector<std::string> GetData() const;

    void SetDataModel(std::shared_ptr<CMS::BaseModelCMS> inputModel) { dataCMS = std::move(inputModel); }
    void SetDataModel(std::shared_ptr<BaseDataModel> inputModel) { dataModel = std::move(inputModel); }
    const std::shared_ptr<CMS::BaseModelCMS>& DataCMS() const { return dataCMS; }
    const std::shared_ptr<BaseDataModel>& DataModel() const { return dataModel; }

    /// Hands the model the cells that were edited, and only those: a cell's text says less than the record behind it.
    /// A cell that does not parse is logged, and the model stays as it was.
    void ApplyDataToDataModel();
    /// Empties and hides the row. It keeps its model.
    void Reset();

private:
    std::vector<Engine::Ref<Engine::TextField>> dataCells;
    /// What each cell held when it was last filled or applied.
    std::vector<std::string> uneditedTexts;
    std::shared_ptr<BaseDataModel> dataModel;
    std::shared_ptr<CMS::BaseModelCMS> dataCMS;
};

}  // namespace Orbisvale::Data
