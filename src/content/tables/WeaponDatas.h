/// The player's weapons.
#pragma once

#include <string>

#include "content/models/WeaponModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class WeaponDatas : public BaseDataCMS<WeaponModel> {
public:
    std::string FileName() const override { return "WeaponDatas"; }
    /// Empties the table first, so a failure leaves it empty.
    Engine::Task<bool> LoadDataFromCMS() override;
    /// Whether a reply has delivered the rows.
    bool IsFilled() const { return isFilled; }

private:
    bool isFilled = false;
};

}  // namespace Orbisvale::Data::CMS
