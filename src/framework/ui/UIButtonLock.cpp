/*
 * Adds a lock flag to the button and shows or hides a sign node to match it.
 */
#include "framework/ui/UIButtonLock.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Tovrin::UIButtonLock);

using namespace Engine;

namespace Tovrin {

void UIButtonLock::Describe(Fields<UIButtonLock>& fields) {
    fields.Inherit<UIButtonBase>()
        .Add("isLocked", &UIButtonLock::isLocked)
        .Add("lockTarget", &UIButtonLock::lockTarget);
    fields.Handler("SetLocked", &UIButtonLock::SetLocked);
}

void UIButtonLock::OnCreated() {
    UIButtonBase::OnCreated();
    // Brings the sign in line with the described `isLocked`, whatever the template left it at.
    // Without a `lockTarget` only the flag is kept.
    SetLocked(isLocked);
}

void UIButtonLock::SetLocked(bool value) {
    isLocked = value;
    if (lockTarget) lockTarget->SetActive(value);
}

}  // namespace Tovrin
