/// The persistent node that pumps the dispatcher and counts its frames.
#pragma once

#include "engine/scene/Component.h"

namespace Tovrin::Dispatcher {

class DispatcherTimer : public Engine::Component {
public:
    void OnCreated() override { GetNode()->MakePersistent(); }
    void OnStart() override { StartRoutine(CountFrames()); }
    void OnUpdate() override;
    void OnDisabled() override;

private:
    static Engine::Task<> CountFrames();
};

}  // namespace Tovrin::Dispatcher
