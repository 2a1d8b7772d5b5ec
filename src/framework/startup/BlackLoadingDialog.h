/// The black cover over a battle's set-up.
#pragma once

#include "framework/ui/UIDialogBase.h"

namespace Orbisvale {

class BlackLoadingDialog : public UIDialogBase {
public:
    static void Describe(Engine::Fields<BlackLoadingDialog>& fields);

    Engine::Task<> Show() override;
    /// Reveals what lies beneath, and then destroys the dialog.
    Engine::Task<> Disappear();

private:
    Engine::Ref<Engine::Node> imgForeground;
    /// Takes the cover's place, and its `UIGroup` fades out.
    Engine::Ref<Engine::Node> animator;
};

}  // namespace Orbisvale
