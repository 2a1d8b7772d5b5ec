/// The overlay that covers slow work and blocks the interface. Opens are counted: it stays until the last is closed.
///
///     const Loading::Hold overlay;  // Closed however the scope ends.
#pragma once

#include <utility>

#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"

namespace Tovrin {

class UILoading;

class Loading {
public:
    /// One open, closed by `Release` or at the end of the scope, whichever comes first.
    class Hold {
    public:
        Hold() { Open(); }
        Hold(Hold&& other) noexcept : held(std::exchange(other.held, false)) {}
        ~Hold() { Release(); }

        void Release() {
            if (std::exchange(held, false)) Close();
        }

    private:
        bool held = true;
    };

    /// After an open with `isForceLoading`, only a forced close has any effect.
    static void Open(Engine::Ref<Engine::Node> parent = nullptr, bool isForceLoading = false);
    /// `force` takes the overlay down whatever the count.
    static void Close(bool force = false);
    /// Makes the overlay ahead of its first use. Does nothing once anything has opened or closed it.
    static Engine::Task<> PreloadAsync();
    /// On the screen, fading included.
    static bool IsVisible();

private:
    Engine::Task<> OpenLoading(Engine::Ref<Engine::Node> parent, bool isForced);
    Engine::Task<> CloseLoading(bool force);
    Engine::Task<> PreloadLoading();
    Engine::Task<bool> CreateObject(Engine::Ref<Engine::Node> parent);

    /// Goes with its scene; the count does not.
    Engine::Ref<Engine::Node> loadingObject;
    Engine::Ref<UILoading> loadingComponent;
    int loadingCount = 0;
    bool isForceLoading = false;
    /// Opens that are waiting for the template, and so have not been counted yet.
    int opensCreatingObject = 0;
};

}  // namespace Tovrin
