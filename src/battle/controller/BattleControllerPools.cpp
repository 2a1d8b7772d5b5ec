#include "battle/controller/BattleController.h"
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
    if (objectPool->HasPool(poolName)) co_return true;

    const Ref<Node> templateNode = co_await Tovrin::AddressableService::Load<Node>(std::move(address));
    if (!templateNode) Log::Error("The template of {} was not found", poolName);
    if (!templateNode || !objectPool) co_return false;

    objectPool->AddPool(poolName, templateNode, objectPool->GetNode());
    co_return true;
}

Task<Ref<Node>> BattleController::SpawnFromPool(std::string_view poolName, Vector3 position,
                                                std::optional<Quaternion> rotation, Ref<Node> parent) {
    return objectPool->Spawn(poolName, position, rotation, std::move(parent));
}

}  // namespace Orbisvale
