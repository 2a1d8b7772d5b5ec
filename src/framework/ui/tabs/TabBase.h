/// One tab of a `TabMenu`. A subclass draws its on and off looks. It plays the click itself, so its button is a plain
/// one, as in "Kit/Tab".
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Tovrin {

class TabMenu;

class TabBase : public Engine::Component {
public:
    static void Describe(Engine::Fields<TabBase>& fields);

    virtual void SetActive(bool active) = 0;

    void OnClickButton();
    void SetTabGroup(Engine::Ref<TabMenu> group) { tabGroup = std::move(group); }
    void SetIndex(int inputIndex) { iIndex = inputIndex; }
    Engine::Button* TabButton() const { return button.Get(); }

    /// An override calls this too.
    void OnCreated() override;

protected:
    Engine::Ref<TabMenu> tabGroup;
    Engine::Ref<Engine::Button> button;
    int iIndex = 0;
};

}  // namespace Tovrin
