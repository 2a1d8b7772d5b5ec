/// Shows the backend's tutorial page: `TutorialDialog::ShowTutorial().Forget()`. It works while the battle is paused.
#pragma once

#include "framework/ui/UIDialogBase.h"

namespace Engine {
class Rect;
}

class TutorialDialog : public UIDialogBase {
public:
    static void Describe(Engine::Fields<TutorialDialog>& fields);
    static Engine::Task<> ShowTutorial();

    /// Fetches the page first. Without a reply the dialog is destroyed unseen.
    Engine::Task<> Show() override;

protected:
    void OnCloseButtonClick() override;

private:
    Engine::Ref<Engine::Rect> webviewArea;
};
