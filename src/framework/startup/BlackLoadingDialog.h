/// The black cover over a change of scene.
#pragma once

#include "framework/ui/UIDialogBase.h"

namespace Orbisvale {

class BlackLoadingDialog : public UIDialogBase {
public:
    static void Describe(Engine::Fields<BlackLoadingDialog>& fields);

    Engine::Task<> Show() override;
    /// Plays the reveal, in game time, and then hides the dialog.
    Engine::Task<> Disappear();

private:
    Engine::Ref<Engine::Node> imgForeground;
    Engine::Ref<Engine::Node> animator;
};

}  // namespace Orbisvale
