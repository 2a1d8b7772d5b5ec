/// The automatic spawn rules of the chosen stage.
#pragma once

#include <string>

#include "content/models/AutoBehaviorModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class AutoBehaviorDatas : public BaseDataCMS<AutoBehaviorModel> {
public:
    std::string FileName() const override { return "AutoBehaviorDatas"; }
    void LoadAutoBehaviorData(const RecordList<AutoBehavior>& inputCMSData) { SetRows(inputCMSData); }
};

}  // namespace Orbisvale::Data::CMS
