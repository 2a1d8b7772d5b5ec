/// A hit box that looks, when it is asked, for the characters within the skill's range.
#pragma once

#include "skills/hits/BaseHitBox.h"
#include "skills/hits/PhysicManager.h"

class CircleMesh;

namespace Orbisvale::Common {

class CircleMeshHitBox : public BaseHitBox {
public:
    static void Describe(Engine::Fields<CircleMeshHitBox>& fields);

    void Initialize(Engine::Ref<BaseCharacter> owner, float skillRange, int mostHits) override;
    /// Done at once.
    Engine::Task<Characters> GetHitCharacters() override;

private:
    /// Draws the range on the ground.
    Engine::Ref<CircleMesh> circleMesh;
    PhysicManager physicManager;
};

}  // namespace Orbisvale::Common
