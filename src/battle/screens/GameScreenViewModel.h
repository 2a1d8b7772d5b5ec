/// What the battle screen shows. The battle writes the fields, and then calls the update that names what changed.
#pragma once

#include <string>
#include <string_view>

#include "content/GameEnums.h"
#include "engine/core/Math.h"
#include "framework/ui/ViewModelBase.h"

// Listeners receive a name and read the value back from here, so a field must be written before
// its update is called. Updates that take a value do both in that order. For the others, such as
// the timer and the kill count, the caller writes the field first.
class GameScreenViewModel : public ViewModelBase<ModelBase> {
public:
    // GameScreen compares these by content to choose what to redraw, so each text must stay
    // distinct.
    static constexpr std::string_view kMobileAiming = "MobileAiming";
    static constexpr std::string_view kMapBossProperty = "MapBossProperty";
    static constexpr std::string_view kProperties = "Properties";
    static constexpr std::string_view kTimer = "Timer";
    static constexpr std::string_view kXP = "XP";
    static constexpr std::string_view kKillCount = "KillCount";
    static constexpr std::string_view kCorePickup = "CorePickup";
    static constexpr std::string_view kPauseUIVisible = "PauseUIVisible";
    static constexpr std::string_view kPauseUIHide = "PauseUIHide";
    static constexpr std::string_view kSkillCooldownTime = "Skill_Cooldown_Time";
    static constexpr std::string_view kSkillElemental = "SkillElemental";
    static constexpr std::string_view kJoystick = "Joystick";

    explicit GameScreenViewModel(std::shared_ptr<ModelBase> model) : ViewModelBase(std::move(model)) {}

    // Zero and negative amounts are ignored, so the total never falls. It is raised without an
    // announcement.
    void OnHeroDamaged(float damage) {
        if (damage > 0) DamageTaken += damage;
    }
    void OnHeroHitEnemy(float damage) {
        // The log line comes before the limit, so a hit of 2^31 or more is still logged though it
        // is not added.
        Engine::Log::Info("Deal damage: {}", damage);
        // Clearing the field deals the largest float, which is not counted.
        if (damage < 2147483648.0f) DamageDealt += damage;
    }

    void UpdateMapBossProperty() { OnPropertyChanged(kMapBossProperty); }
    void UpdateProperties() { OnPropertyChanged(kProperties); }
    void UpdateTimer() { OnPropertyChanged(kTimer); }
    void UpdateKillCount() { OnPropertyChanged(kKillCount); }
    void UpdateCoreCount() { OnPropertyChanged(kCorePickup); }
    // One call serves two names: true asks the screen to open the pause popup, false to close it.
    void UpdateUIPause(bool visible) { OnPropertyChanged(visible ? kPauseUIVisible : kPauseUIHide); }
    void MobileAimingUpdate(bool isAiming) {
        IsMobileAiming = isAiming;
        OnPropertyChanged(kMobileAiming);
    }
    /// `percent` is a fraction; a gain of -1 is none to show.
    void UpdateXP(int gained, float percent) {
        // The level is not a parameter. Write playerLevel before this call, because the screen
        // redraws "Lv." together with the bar. A percent of 0.25 means a quarter of the bar.
        expGained = gained;
        playerXp = percent;
        OnPropertyChanged(kXP);
    }
    void UpdateSkillCooldown(float seconds) {
        skill_Cooldown_Time = seconds;
        OnPropertyChanged(kSkillCooldownTime);
    }
    void UpdateSkillElemental(Orbisvale::EElement element) {
        skillElemental = element;
        OnPropertyChanged(kSkillElemental);
    }
    void UpdateJoystickInput(float x, float y) {
        joystickInput = {x, y};
        OnPropertyChanged(kJoystick);
    }

    float DamageDealt = 0;
    float DamageTaken = 0;
    std::string DeathReason = "TimeLimit";
    /// A skill's icon is being dragged, and has come to that point of the screen.
    bool IsMobileAiming = false;
    // MobileAimingUpdate does not touch this point, so it is written separately.
    Engine::Vector2 MobileAimingPoint{0};
    Engine::Event<> onSkillButtonClicked;

    float strength = 0;
    float attackSpeed = 0;
    int playerLevel = 1;
    int killCount = 0;
    // Ready to show: the screen prints the text as it stands.
    std::string timer;
    float playerXp = 0;
    int expGained = 0;
    Orbisvale::EElement skillElemental = Orbisvale::EElement::Arcane;
    float skill_Cooldown_Time = 0;
    Engine::Vector2 joystickInput{0};
};
