/// Selects the control on its node when it appears, and whenever nothing else is selected, so that Enter or a pad's
/// button presses a view's main action without a pointer.
#pragma once

#include "engine/scene/Component.h"

class DefaultControl : public Engine::Component {
public:
    void OnEnabled() override { hasJustAppeared = true; }
    void OnUpdate() override;

private:
    /// A view is active for a moment when it is made, and must not take the selection then.
    bool hasJustAppeared = false;
};
