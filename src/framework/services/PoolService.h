/// Takes back helper nodes of the interface, such as a lazy image's spinner. The battle's pools are another matter:
/// see `ObjectPoolerService`.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/services/IService.h"

class PoolService : public Tovrin::IService {
public:
    /// A node that no pool handed out is destroyed, with a warning.
    void Release(const Engine::Ref<Engine::Node>& node, bool isOnDestroy = false);

private:
    using FreeNodes = std::vector<Engine::Ref<Engine::Node>>;

    /// Nothing hands nodes out yet, so this is empty and every release destroys.
    std::unordered_map<Engine::Ref<Engine::Node>, std::shared_ptr<FreeNodes>> instanceToPool;
};

namespace PoolHelper {

void Release(const Engine::Ref<Engine::Node>& node);

}  // namespace PoolHelper
