/// The area in which an active skill strikes. It is hidden except while the skill plays.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Orbisvale {
class BaseCharacter;
}

namespace Orbisvale::Common {

class BaseHitBox : public Engine::Component {
public:
    virtual void Initialize(Engine::Ref<BaseCharacter> owner, float skillRange, int mostHits);
    virtual void Show();
    virtual void Hide();
    /// Never the owner.
    virtual Engine::Task<std::vector<Engine::Ref<BaseCharacter>>> GetHitCharacters();
};

}  // namespace Orbisvale::Common
