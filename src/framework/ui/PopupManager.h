/// Makes popups from "Popups/<class>". It keeps no list of them: each removes itself with `Hide`.
#pragma once

#include "framework/ui/ViewManager.h"

class PopupManager : public ViewManager {
public:
    PopupManager() : ViewManager("PopupRoot", "Popups/") {}

    /// Initialised but inactive, for the caller to fill and show.
    template <View T>
    Engine::Task<Engine::Ref<T>> CreatePopup() {
        return As<T>(CreateView(ViewType::Of<T>(), EInitialize::Yes));
    }
};
