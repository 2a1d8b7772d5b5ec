/// Tells its caller when it has been closed. No flow of the game opens it.
#pragma once

#include <functional>

#include "framework/ui/UIDialogBase.h"

namespace Orbisvale {
namespace Data {
class GameDataService;
}

class GameModeDialog : public UIDialogBase {
public:
    static void Describe(Engine::Fields<GameModeDialog>& fields);

    Engine::Task<> Show() override;
    void OnButtonCloseClicked();

    /// Runs once.
    std::function<void()> OnSelectedGameMode;

private:
    Data::GameDataService* gameDataService = nullptr;
};

}  // namespace Orbisvale
