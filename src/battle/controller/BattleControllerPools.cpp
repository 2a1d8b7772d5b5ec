#include "battle/controller/BattleController.h"
#include "engine/assets/Assets.h"
#include "framework/services/AddressableService.h"
#include "framework/services/ObjectPoolerService.h"

using namespace Engine;

namespace Orbisvale {

std::string BattleController::PoolNameOf(const Ref<Node>& templateNode) {
    return std::to_string(templateNode->Id());
}

void BattleController::AddToPoolIfNeeded(const Ref<Node>& templateNode) {
    const std::string name = PoolNameOf(templateNode);
    if (!objectPool->HasPool(name)) objectPool->AddPool(name, templateNode, objectPool->GetNode(), 1).Forget();
}

Task<bool> BattleController::LoadPoolIfNeeded(std::string poolName, std::string address) {
    // A wave asks for many of a kind at once: the first loads, the rest wait for it, and a failure is told once.
    while (loadingPools.contains(poolName)) co_await Wait::NextFrame();
    if (objectPool->HasPool(poolName)) co_return true;
    if (unloadablePools.contains(poolName)) co_return false;

    loadingPools.insert(poolName);
    const Ref<Node> templateNode = co_await Tovrin::AddressableService::Load<Node>(address);
    loadingPools.erase(poolName);
    if (!templateNode) {
        unloadablePools.insert(poolName);
        // A template that is there but did not load, for its model say, has had the reason logged on the way.
        if (!Assets::Find("templates", address)) Log::Error("The template of {} was not found", poolName);
    }
    if (!templateNode || !objectPool) co_return false;

    objectPool->AddPool(poolName, templateNode, objectPool->GetNode());
    co_return true;
}

Task<Ref<Node>> BattleController::SpawnFromPool(std::string_view poolName, Vector3 position,
                                                std::optional<Quaternion> rotation, Ref<Node> parent) {
    return objectPool->Spawn(poolName, position, rotation, std::move(parent));
}

}  // namespace Orbisvale
