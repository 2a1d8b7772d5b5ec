/// How the battle talks to an animator: it sets the parameters, remembers the state last asked for, and turns the
/// clips' events into the callbacks that drive attacks and skills. It sits on the animator's own node.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameEnums.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Orbisvale::Character {

struct AnimationSpeed {
    static void Describe(Engine::Fields<AnimationSpeed>& fields);

    EAnimationState animState = EAnimationState::Idle;
    float animSpeed = 1;
};

class AnimatorControl : public Engine::Component {
public:
    /// Called once, by the next end of any clip, with the state last asked for.
    using EndCallback = std::function<void(EAnimationState)>;

    static void Describe(Engine::Fields<AnimatorControl>& fields);
    static std::string GetAnimSpeedParameter(EAnimationState state);

    /// What was last asked for, which is not always what plays.
    EAnimationState CurrentAnimationState() const { return currentAnimationState; }
    /// There is one place for an end callback, so this replaces a waiting one, as does each call below that is given
    /// one.
    void SetOnAnimationEnd(EndCallback callback);

    void PlayAnimationAttack(EndCallback onAnimationAttackFinished = {});
    /// The exception: a skill that cuts into another's clip keeps that one's callback, and the clip's end calls both.
    void PlayAnimationSkill(EndCallback onAnimSkillFinished = {});
    void PlayAnimationDamaged();
    void PlayAnimationDeath();
    void PlayAnimationMove(float velocity);
    void PlayAnimationMove(float velocity, int moveDirection);
    void PlayAnimationMoveSideway(float velocity);
    void PlayAnimationTrigger(std::string_view triggerName, EndCallback onAnimationFinished = {});
    void PlayAnimationBoolean(std::string_view booleanName, bool inputValue, EndCallback onAnimationFinished = {});
    /// Lets an attack clip that holds, like the charger's, go on to its hit.
    void EndAttack();

    void ResetTrigger(std::string_view triggerName);
    void ResetAttackTrigger();
    void ResetAllTrigger();
    void EnableOtherLayer() { SetOtherLayersWeight(1); }
    void DisableOtherLayer() { SetOtherLayersWeight(0); }

    /// Changes the walk's own speed for good, by a fraction; calls compound.
    void UpdateAnimationMoveSpeedDefault(float percentChange);
    /// Plays the walk at a multiple of its own speed.
    void UpdateAnimationMoveSpeedModify(float multiplier);
    float GetAnimationMultiplierMoveSpeed() const;

    // Clips call these by name.
    void AnimationEvent_AttackHit();
    void AnimationEvent_SkillHit();
    void AnimationEvent_AnimationEnd();
    void PlayFootstepSound();

    void OnEnabled() override;
    void OnDestroyed() override;

    /// Either may be replaced while it runs.
    std::function<void()> OnExecuteAttackLogic_Action;
    std::function<void()> OnExecuteSkillLogic_Action;

private:
    void Play(std::string_view trigger, EAnimationState state);
    void SetOtherLayersWeight(float weight);
    AnimationSpeed* FindMoveSpeed();

    Engine::Ref<Engine::Animator> animator;
    bool attackLoop = false;
    std::vector<AnimationSpeed> defaultAnimSpeedList;

    EndCallback OnAnimationEnd;
    /// Whether `OnAnimationEnd` came from `PlayAnimationSkill`.
    bool isSkillWaiting = false;
    EAnimationState currentAnimationState = EAnimationState::Idle;
};

}  // namespace Orbisvale::Character
