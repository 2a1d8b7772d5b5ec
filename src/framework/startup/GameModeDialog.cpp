/*
 * Closes on its button and reports that to whoever set the callback; Show looks up the game data
 * service first.
 */
#include "framework/startup/GameModeDialog.h"

#include <utility>

#include "content/session/GameDataService.h"
#include "engine/scene/Registration.h"
#include "framework/services/ServiceLocator.h"

ENGINE_COMPONENT(Orbisvale::GameModeDialog);

namespace Orbisvale {

void GameModeDialog::Describe(Engine::Fields<GameModeDialog>& fields) {
    fields.Inherit<UIDialogBase>();
    fields.Handler("OnButtonCloseClicked", &GameModeDialog::OnButtonCloseClicked);
}

Engine::Task<> GameModeDialog::Show() {
    gameDataService = &Tovrin::ServiceLocator::GetPlainService<Data::GameDataService>();
    return UIDialogBase::Show();
}

void GameModeDialog::OnButtonCloseClicked() {
    // Taken out before it runs, so a second press finds null and only hides the dialog.
    if (const auto callback = std::exchange(OnSelectedGameMode, nullptr)) Engine::Guarded(callback);
    Hide();
}

}  // namespace Orbisvale
