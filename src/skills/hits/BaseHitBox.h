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
    using Characters = std::vector<Engine::Ref<BaseCharacter>>;

    virtual void Initialize(Engine::Ref<BaseCharacter> owner, float skillRange, int mostHits);
    virtual void Show();
    virtual void Hide();
    /// Each once, dead or alive, and never the owner. The list is the caller's own, so striking cannot change it.
    virtual Engine::Task<Characters> GetHitCharacters();

protected:
    /// Appends the character on that node, if there is one that may be reported and is not listed yet.
    void Collect(const Engine::Node& node, Characters& characters) const;

    Engine::Ref<BaseCharacter> ownerChar;
    int hitCountMax = 1000;
    float range = 0;
};

}  // namespace Orbisvale::Common
