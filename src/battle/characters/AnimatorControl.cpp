/*
 * Turns requests for attacks, skills, walking and death into animator parameters, and clip events
 * back into callbacks. A request sets its parameter and, for the fixed actions, records the state;
 * a later end event takes the single waiting callback and hands it that state. Hit events run
 * their own callbacks, which stay in place for the next hit. Walk speed is kept apart from the
 * clips, as a stored base speed that a multiplier is applied to.
 */
#include "battle/characters/AnimatorControl.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"

namespace Orbisvale::Character {
namespace {

// These must match the animator's own parameter names. Move, sideways move and the attack loop are
// set as booleans, the direction as an integer and the others as triggers.
constexpr std::string_view kAnimSkill = "skill";
constexpr std::string_view kAnimDamaged = "damaged";
constexpr std::string_view kAnimDeath = "death";
constexpr std::string_view kAnimMove = "move";
constexpr std::string_view kAnimMoveSideWay = "moveSideway";
constexpr std::string_view kAnimAttack = "attack";
constexpr std::string_view kAnimDirection = "direction";
constexpr std::string_view kAnimAttackLoop = "attackLoop";
constexpr std::string_view kAnimEndAttack = "attackEnd";

/// Takes a copy, which stays whole if the callback replaces itself.
void CallCopy(std::function<void()> callback) {
    // An empty std::function throws when called, so an unset callback is skipped.
    if (callback) callback();
}

}  // namespace

ENGINE_COMPONENT(AnimatorControl);

void AnimationSpeed::Describe(Engine::Fields<AnimationSpeed>& fields) {
    fields.Add("animState", &AnimationSpeed::animState).Add("animSpeed", &AnimationSpeed::animSpeed);
}

void AnimatorControl::Describe(Engine::Fields<AnimatorControl>& fields) {
    fields.Add("animator", &AnimatorControl::animator).Add("attackLoop", &AnimatorControl::attackLoop);
    fields.Add("defaultAnimSpeedList", &AnimatorControl::defaultAnimSpeedList);
    // The quoted names are what clips refer to, so they have to stay the same even if a method is
    // renamed.
    fields.Handler("AnimationEvent_AttackHit", &AnimatorControl::AnimationEvent_AttackHit);
    fields.Handler("AnimationEvent_SkillHit", &AnimatorControl::AnimationEvent_SkillHit);
    fields.Handler("AnimationEvent_AnimationEnd", &AnimatorControl::AnimationEvent_AnimationEnd);
    fields.Handler("PlayFootstepSound", &AnimatorControl::PlayFootstepSound);
}

std::string AnimatorControl::GetAnimSpeedParameter(EAnimationState state) {
    return Engine::EnumName(state) + "Speed";
}

void AnimatorControl::OnEnabled() {
    animator->SetBool(kAnimAttackLoop, attackLoop);
    // Writes the stored speeds each time the component is enabled, which replaces any walk
    // multiplier in force. If a state is listed twice the last entry wins here, whereas
    // FindMoveSpeed takes the first.
    for (const AnimationSpeed& speed : defaultAnimSpeedList) {
        animator->SetFloat(GetAnimSpeedParameter(speed.animState), speed.animSpeed);
    }
}

void AnimatorControl::OnDestroyed() {
    // Dropping the callbacks also releases whatever they captured.
    OnExecuteAttackLogic_Action = nullptr;
    OnExecuteSkillLogic_Action = nullptr;
    OnAnimationEnd = nullptr;
}

void AnimatorControl::SetOnAnimationEnd(EndCallback callback) {
    OnAnimationEnd = std::move(callback);
    // With the flag down, a skill played next replaces this callback instead of chaining to it.
    isSkillWaiting = false;
}

void AnimatorControl::Play(std::string_view trigger, EAnimationState state) {
    animator->SetTrigger(trigger);
    currentAnimationState = state;
}

void AnimatorControl::PlayAnimationAttack(EndCallback onAnimationAttackFinished) {
    // Without a new callback the waiting one stays, and the clip's end will call it with Attack as
    // the state.
    if (onAnimationAttackFinished) SetOnAnimationEnd(std::move(onAnimationAttackFinished));
    Play(kAnimAttack, EAnimationState::Attack);
}

void AnimatorControl::PlayAnimationSkill(EndCallback onAnimSkillFinished) {
    EnableOtherLayer();
    Play(kAnimSkill, EAnimationState::Skill);
    // A skill without a callback leaves the waiting one, and the flag that goes with it,
    // untouched.
    if (!onAnimSkillFinished) return;

    if (isSkillWaiting) {
        // Wraps both callbacks into one. If skill B cuts into A, the next end event calls A's and
        // then B's; a third skill wraps that pair in turn, so the order stays that of the
        // requests.
        OnAnimationEnd = [earlier = std::move(OnAnimationEnd),
                          later = std::move(onAnimSkillFinished)](EAnimationState state) {
            Engine::Guarded([&] { earlier(state); });
            later(state);
        };
    } else {
        OnAnimationEnd = std::move(onAnimSkillFinished);
    }
    isSkillWaiting = true;
}

void AnimatorControl::PlayAnimationDamaged() {
    Play(kAnimDamaged, EAnimationState::Damaged);
}

void AnimatorControl::PlayAnimationDeath() {
    // Takes the weight off the upper layers so that they do not play over the death clip.
    DisableOtherLayer();
    Play(kAnimDeath, EAnimationState::Death);
}

void AnimatorControl::PlayAnimationMove(float velocity) {
    animator->SetBool(kAnimMove, velocity > 0);
    // Zero and negative velocities both count as standing still.
    currentAnimationState = velocity > 0 ? EAnimationState::Move : EAnimationState::Idle;
}

void AnimatorControl::PlayAnimationMove(float velocity, int moveDirection) {
    animator->SetInteger(kAnimDirection, moveDirection);
    PlayAnimationMove(velocity);
}

void AnimatorControl::PlayAnimationMoveSideway(float velocity) {
    // The ordinary walk is switched off first so that the two walk booleans are not both set. The
    // recorded state is Move for either kind of walk.
    animator->SetBool(kAnimMove, false);
    animator->SetBool(kAnimMoveSideWay, velocity > 0);
    currentAnimationState = velocity > 0 ? EAnimationState::Move : EAnimationState::Idle;
}

void AnimatorControl::PlayAnimationTrigger(std::string_view triggerName, EndCallback onAnimationFinished) {
    // Bypasses Play, so the recorded state does not change and the callback receives whichever
    // state was asked for before.
    animator->SetTrigger(triggerName);
    if (onAnimationFinished) SetOnAnimationEnd(std::move(onAnimationFinished));
}

void AnimatorControl::PlayAnimationBoolean(std::string_view booleanName, bool inputValue,
                                           EndCallback onAnimationFinished) {
    animator->SetBool(booleanName, inputValue);
    if (onAnimationFinished) SetOnAnimationEnd(std::move(onAnimationFinished));
}

void AnimatorControl::EndAttack() {
    animator->SetTrigger(kAnimEndAttack);
}

void AnimatorControl::ResetTrigger(std::string_view triggerName) {
    animator->ResetTrigger(triggerName);
}

void AnimatorControl::ResetAttackTrigger() {
    for (const auto trigger : {kAnimAttack, kAnimEndAttack}) ResetTrigger(trigger);
}

void AnimatorControl::ResetAllTrigger() {
    ResetAttackTrigger();
    for (const auto trigger : {kAnimSkill, kAnimDamaged, kAnimDeath}) ResetTrigger(trigger);
}

void AnimatorControl::SetOtherLayersWeight(float weight) {
    // Starts at 1 because layer 0 is the base layer and keeps its weight; with a single layer this
    // does nothing.
    for (int layer = 1; layer < animator->LayerCount(); ++layer) animator->SetLayerWeight(layer, weight);
}

AnimationSpeed* AnimatorControl::FindMoveSpeed() {
    const auto found = std::ranges::find(defaultAnimSpeedList, EAnimationState::Move, &AnimationSpeed::animState);
    // The pointer leads into the vector, so it must not be kept once an entry is added.
    return found == defaultAnimSpeedList.end() ? nullptr : &*found;
}

void AnimatorControl::UpdateAnimationMoveSpeedDefault(float percentChange) {
    AnimationSpeed* move = FindMoveSpeed();
    if (!move) move = &defaultAnimSpeedList.emplace_back(AnimationSpeed{.animState = EAnimationState::Move});
    // From a speed of 1, two calls with 0.2 give 1.2 and then 1.44. A call with -0.2 does not undo
    // one with 0.2: 1.2 * 0.8 is 0.96.
    move->animSpeed *= 1 + percentChange;
    // Writes the new base speed with a multiplier of 1, so an earlier multiplier is dropped from
    // the animator.
    UpdateAnimationMoveSpeedModify(1);
}

void AnimatorControl::UpdateAnimationMoveSpeedModify(float multiplier) {
    const AnimationSpeed* move = FindMoveSpeed();
    // Works from the stored speed and not from the animator's current value, so calls do not
    // compound: with a base of 1.2, a multiplier of 0.5 gives 0.6 however often it is set. A
    // missing entry counts as 1.
    animator->SetFloat(GetAnimSpeedParameter(EAnimationState::Move), (move ? move->animSpeed : 1) * multiplier);
}

float AnimatorControl::GetAnimationMultiplierMoveSpeed() const {
    // The result is the base speed times the multiplier, not the multiplier alone.
    return animator->GetFloat(GetAnimSpeedParameter(EAnimationState::Move));
}

void AnimatorControl::AnimationEvent_AttackHit() {
    CallCopy(OnExecuteAttackLogic_Action);
}

void AnimatorControl::AnimationEvent_SkillHit() {
    CallCopy(OnExecuteSkillLogic_Action);
}

void AnimatorControl::AnimationEvent_AnimationEnd() {
    DisableOtherLayer();
    isSkillWaiting = false;
    // The callback is taken out, and the flag lowered, before it runs. It can therefore start
    // another attack or skill with a callback of its own, which would be lost if the slot were
    // emptied afterwards.
    if (const EndCallback waiting = std::exchange(OnAnimationEnd, nullptr)) waiting(currentAnimationState);
}

void AnimatorControl::PlayFootstepSound() {
    SoundService::PlayFootStepSound();
}

}  // namespace Orbisvale::Character
