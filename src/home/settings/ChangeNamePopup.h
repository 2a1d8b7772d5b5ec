/// Lets the player type a new display name, and sends it to the backend.
#pragma once

#include <string>

#include "framework/ui/UIPopupBase.h"

namespace Engine {
class TextField;
}
namespace Tovrin {
class UIButtonBase;
}

class ChangeNamePopup : public UIPopupBase {
public:
    static void Describe(Engine::Fields<ChangeNamePopup>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    Engine::Task<> Show() override;
    void HidePopup() { Hide(); }

private:
    /// Examines only the end of the text, which is where typing happens; the backend has the last word.
    void OnNameInputChanged(const std::string& nameText);
    void OnRethinkButtonClicked();
    Engine::Task<> OnFinishButtonClicked();

    Engine::Ref<Engine::TextField> nameInput;
    /// Empties the field.
    Engine::Ref<Tovrin::UIButtonBase> rethinkButton;
    Engine::Ref<Tovrin::UIButtonBase> finishButton;
    Engine::Ref<Tovrin::UIButtonBase> closeButton;
    /// Not read: the field moves its own caret.
    Engine::Ref<Engine::Node> carretObject;
};
