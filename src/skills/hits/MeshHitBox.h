/// A hit box of any shape: a trigger, scaled to the skill's range, that keeps track of what is inside while it is
/// shown. It reports every character there, whatever the skill's limit.
#pragma once

#include "engine/physics/ContactListener.h"
#include "skills/hits/BaseHitBox.h"

namespace Orbisvale::Common {

class MeshHitBox : public BaseHitBox, public Engine::ContactListener {
public:
    static void Describe(Engine::Fields<MeshHitBox>& fields);

    void Initialize(Engine::Ref<BaseCharacter> owner, float skillRange, int mostHits) override;
    void Show() override;
    /// Both wait for the next fixed step, which delivers the contacts of a box that has just been shown.
    Engine::Task<Characters> GetHitCharacters() override;
    Engine::Task<std::vector<Engine::Ref<Engine::Node>>> GetHitObjects();

    void OnContactEnter(Engine::Collider& other) override;
    void OnContactExit(Engine::Collider& other) override;

private:
    /// What the trigger covers at scale 1; with 0 it is never scaled.
    float defaultRange = 5;
    /// In order of entry.
    Characters hitCharacters;
    std::vector<Engine::Ref<Engine::Node>> hitObject;
};

}  // namespace Orbisvale::Common
