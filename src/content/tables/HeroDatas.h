/// The player's heroes.
#pragma once

#include <string>

#include "content/models/HeroModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class HeroDatas : public BaseDataCMS<HeroModel> {
public:
    std::string FileName() const override { return "HeroDatas"; }
    /// A failure leaves the rows as they were.
    Engine::Task<bool> LoadDataFromCMS() override;
    /// Whether a reply has delivered the rows.
    bool IsFilled() const { return isFilled; }

private:
    bool isFilled = false;
};

}  // namespace Orbisvale::Data::CMS
