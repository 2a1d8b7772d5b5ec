/// Deletes the player's game data on the backend, once an acknowledgement is ticked, and signs the player out.
#pragma once

#include "framework/ui/UIPopupBase.h"

namespace Engine {
class TextField;
class Toggle;
}  // namespace Engine
namespace Tovrin {
class UIButtonBase;
}

class DeletePopup : public UIPopupBase {
public:
    static void Describe(Engine::Fields<DeletePopup>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    Engine::Task<> Show() override;

private:
    void HideUnusedParts();
    Engine::Task<> DeleteAsync();

    Engine::Ref<Engine::Node> deleteGroup;
    /// Closes the popup.
    Engine::Ref<Tovrin::UIButtonBase> rethinkButton;
    Engine::Ref<Tovrin::UIButtonBase> deleteButton;
    Engine::Ref<Engine::Toggle> understandToggle;

    // A template may have these, for handing possessions over first. The game offers no such step, and hides them.
    Engine::Ref<Engine::Node> transferGroup;
    Engine::Ref<Tovrin::UIButtonBase> cancelButton;
    Engine::Ref<Tovrin::UIButtonBase> transferButton;
    Engine::Ref<Engine::Node> hasNftGroup;
    Engine::Ref<Engine::Toggle> removeNftToggle;
    Engine::Ref<Engine::TextField> eoaInput;
    Engine::Ref<Engine::TextField> confirmEOAInput;
    Engine::Ref<Engine::Label> errorText;
};
