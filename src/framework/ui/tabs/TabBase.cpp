/*
 * Answers a click by playing the sound and passing its own index to the group, which does the
 * switching. The index must therefore match the tab's place in the group's list.
 */
#include "framework/ui/tabs/TabBase.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "framework/audio/SoundService.h"
#include "framework/ui/tabs/TabMenu.h"

using namespace Engine;

namespace Tovrin {

void TabBase::Describe(Fields<TabBase>& fields) {
    fields.Add("tabGroup", &TabBase::tabGroup).Add("button", &TabBase::button).Add("iIndex", &TabBase::iIndex);
}

void TabBase::OnCreated() {
    button->clicked.Add(this, &TabBase::OnClickButton);
}

void TabBase::OnClickButton() {
    SoundService::PlayButtonSound(Orbisvale::EButtonSoundType::Click);
    tabGroup->SetTabActive(iIndex);
}

}  // namespace Tovrin
