/// A button with a lock sign. The sign is only for the eye: a locked button still clicks.
#pragma once

#include "framework/ui/UIButtonBase.h"

namespace Tovrin {

class UIButtonLock : public UIButtonBase {
public:
    static void Describe(Engine::Fields<UIButtonLock>& fields);

    bool IsLocked() const { return isLocked; }
    void SetLocked(bool value);

    void OnCreated() override;

private:
    bool isLocked = false;
    Engine::Ref<Engine::Node> lockTarget;
};

}  // namespace Tovrin
