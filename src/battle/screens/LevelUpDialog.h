/// The choice of cards that a level-up brings. The battle is paused while it shows.
#pragma once

#include <memory>
#include <vector>

#include "content/GameEnums.h"
#include "framework/ui/UIDialogBase.h"

namespace Orbisvale::Data::CMS {
class SkillModel;
}

namespace Orbisvale::UI {

class LevelUpDialog : public UIDialogBase {
public:
    /// Once, before `Show`.
    void SetupOptions(std::vector<std::shared_ptr<Data::CMS::SkillModel>> skills,
                      std::vector<ELevelUpUtilityOptions> utilityOptions);
};

}  // namespace Orbisvale::UI
