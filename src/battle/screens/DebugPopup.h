/// A developer's panel of cheats and live values for the battle. Nothing in the game opens it: to use it, show it with
/// `UIService::CreatePopup`. Its template binds the handlers by name.
#pragma once

#include <string>

#include "framework/ui/UIPopupBase.h"

namespace Engine {
class TextField;
}

namespace Orbisvale {

class DebugPopup : public UIPopupBase {
public:
    static void Describe(Engine::Fields<DebugPopup>& fields);

    Engine::Task<> Show() override;

private:
    // These close the popup.
    void OnOkButtonClicked();
    void OnQuitButtonClicked();
    void OnGeneralLevelUpButtonClicked();
    void OnGeneralKillAllEnemiesButtonClicked();
    void OnGeneralNextWaveButtonClicked();
    void OnGeneralResetSkillButtonClicked();
    void OnGeneralToggleDebugTextButtonClicked();
    void OnGeneralSpawnIdButtonClicked();

    // These leave it open. A text that is not a number changes nothing.
    Engine::Task<> LoadMainScreen();
    void SetBattleTime();
    void OnGeneralRestartButtonClicked();
    void OnMaxEnemiesInputEndEdit(const std::string& inputStr);
    void OnGeneralClearAllPrefsButtonClicked();
    void OnCameraLongDistanceInputEndEdit(const std::string& inputDistance);
    void OnToggleDisplaySkillRange(bool isOn);
    void OnInputGameSpeedEndEdit(const std::string& input);
    void OnFullHealButtonClicked();
    void OnInvincivleToogle(bool isOn);
    Engine::Task<> OnbtnAddSkillClicked();

    void Close(bool showsDebugButton);

    Engine::Ref<Engine::Label> txtCurrentEnemies;
    Engine::Ref<Engine::TextField> inputMaxEnemies;
    Engine::Ref<Engine::TextField> inputSpawnID;
    Engine::Ref<Engine::TextField> inputCameraDistance;
    Engine::Ref<Engine::TextField> inputGameSpeed;
    Engine::Ref<Engine::TextField> txtTimeWeaponFlyTo;
    Engine::Ref<Engine::TextField> txtTimeWeaponFlyBack;
    Engine::Ref<Engine::TextField> battleTimeInput;
    Engine::Ref<Engine::TextField> inputAddSkill;
};

}  // namespace Orbisvale
