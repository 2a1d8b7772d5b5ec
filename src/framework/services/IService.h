/// What makes a class a service: something long-lived that callers find by type through the `ServiceLocator`.
#pragma once

#include "engine/tasks/Task.h"

namespace Tovrin {

class IService {
public:
    virtual ~IService() = default;

    /// Yields the service once it is ready. One that needs no set-up leaves this as it is.
    virtual Engine::Task<IService*> InitializeAsync() { return Engine::Task<IService*>::Done(this); }
};

}  // namespace Tovrin
