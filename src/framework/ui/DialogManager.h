/// Makes dialogs from "Dialogs/<class>". It keeps no list of them: each removes itself with `Hide`.
#pragma once

#include "framework/ui/ViewManager.h"

class DialogManager : public ViewManager {
public:
    DialogManager() : ViewManager("DialogRoot", "Dialogs/") {}

    /// Inactive, for the caller to build and show.
    template <View T>
    Engine::Task<Engine::Ref<T>> CreateDialog() {
        return As<T>(CreateView(ViewType::Of<T>(), EInitialize::No));
    }
};
