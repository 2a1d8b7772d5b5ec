/// Every enemy kind of the battle settings.
#pragma once

#include <string>

#include "content/models/EnemyModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class EnemyDatas : public BaseDataCMS<EnemyModel> {
public:
    std::string FileName() const override { return "EnemyDatas"; }
    void LoadEnemyData(const RecordList<Enemy>& enemyJsons) { SetRows(enemyJsons); }
};

}  // namespace Orbisvale::Data::CMS
