/// What floats above a character: its hit points and a debugging text, and for the hero also the level and the
/// ultimate's cooldown.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Image;
class Label;
class Slider;
}  // namespace Engine

namespace Orbisvale {

class BaseSkill;

class CharacterCanvas : public Engine::Component {
public:
    static void Describe(Engine::Fields<CharacterCanvas>& fields);

    /// From now on the canvas faces it.
    void SetCamera(const Engine::Ref<Engine::Camera>& camera);
    void SetTargetSkill(Engine::Ref<BaseSkill> skill) { targetSkill = std::move(skill); }
    void UpdatePlayerLevel(int level);
    /// From 0 to 1.
    void UpdateHPBar(float value);

    /// Follows the battle's debugging switch.
    void UpdateDebugTextVisibility();
    bool IsDebugTextVisible() const;
    /// A hidden label is left alone.
    void UpdateDebugText(const std::string& text);

    void OnCreated() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::Label> txtDebug;
    Engine::Ref<Engine::Slider> sliderHP;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Image> weaponSkillCooldownImg;

    Engine::Ref<BaseSkill> targetSkill;
    Engine::Ref<Engine::Camera> worldspaceCamera;
};

}  // namespace Orbisvale
