/// The player's state for this run of the application: the home screens write it, and the battle reads it. None of it
/// is stored on the device.
#pragma once

#include <string>

#include "backend/records/BattleSessionRecords.h"
#include "backend/records/NewsRecords.h"
#include "backend/records/UserRecords.h"
#include "content/GameEnums.h"
#include "framework/services/IService.h"

namespace Orbisvale::Data {

class GameDataService : public Tovrin::IService {
public:
    GameDataService();

    /// Also brings the game speed back to 1.
    Engine::Task<Tovrin::IService*> InitializeAsync() override;
    /// Fetches the profile. A failure keeps the one that is there.
    Engine::Task<> GetAndUpdateUserData();
    /// The profile's amount of Core; 0 without a profile.
    int CoreBalance() const { return UserData && UserData->currency ? UserData->currency->amount : 0; }

    /// The time scale to which a battle returns after a pause.
    float CurrentGameSpeed() const { return currentGameSpeed; }
    /// Becomes the time scale at once. A negative speed is ignored.
    void SetCurrentGameSpeed(float speed);

    bool IsInitialized = false;
    /// Set on leaving a battle, so that the home scene skips sign-in.
    bool LoadHomeScreenOnInit = false;
    RecordPtr<MeData> UserData;
    /// Absent until the home screen has fetched the news.
    RecordPtr<RecordList<NewsData>> NewsDatas;
    /// Whether the battle shows its touch controls.
    bool IsMobile = true;

    int Coin = 0;
    /// The Core collected in the current battle.
    int ArtifactCore = 0;

    // What the next battle is fought with. The hero's and the weapon's ids are keys of their tables.
    std::string SelectedHeroCode;
    int SelectedHeroId = 0;
    std::string SelectedWeaponCode;
    int SelectedWeaponId = 0;
    EGameMode SelectedGameMode = EGameMode::Mission;
    std::string SelectedMapCode;
    std::string SelectedMapName;
    int SelectedMapId = 0;
    /// The difficulty.
    int MapLevel = 0;
    RecordPtr<BattleStartData> CurrentBattleSession;

    /// A debugging switch.
    bool IsShowingWeaponSkillRange = false;

private:
    float currentGameSpeed = 3;
};

}  // namespace Orbisvale::Data
