/// Drag-to-aim on a skill's button: the weapon points at the finger, and letting go uses the skill, unless that
/// happens over the node "CancelZone".
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Image;
class Rect;
}  // namespace Engine
namespace Orbisvale {
class BaseSkill;
}

class MobileSkillDragUI : public Engine::Component, public Engine::DragHandler {
public:
    static constexpr int kWeaponSkill = -1;

    static void Describe(Engine::Fields<MobileSkillDragUI>& fields);

    void OnCreated() override;
    void OnDisabled() override { StopAiming(); }
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    Engine::Ref<Orbisvale::BaseSkill> skillData;

private:
    bool CanApplySkill() const;
    void SetAiming(bool value);
    void StopAiming();

    /// `kWeaponSkill`, or a talent's index.
    int skillIndex = kWeaponSkill;
    Engine::Ref<Engine::Rect> draggingObj;
    Engine::Ref<Engine::Image> image;
    /// This drag began with the skill ready. Whatever has become of the skill since, it has to be tidied away.
    bool isAiming = false;
};
