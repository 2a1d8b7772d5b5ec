/*
 * Looks up the loan of a returned node: a known one is switched off and joins its free list, an
 * unknown one is destroyed.
 */
#include "framework/services/PoolService.h"

#include "framework/services/ServiceLocator.h"

using namespace Engine;

void PoolService::Release(const Ref<Node>& node, bool /*isOnDestroy*/) {
    if (!node) return;

    // Finds and ends the loan in one step, so it can be given back only once.
    if (const auto loan = instanceToPool.extract(node)) {
        node->SetActive(false);
        loan.mapped()->push_back(node);
        return;
    }
    Log::Warning("Tried to release object not in pool: {}", node->name);
    node->Destroy();
}

void PoolHelper::Release(const Ref<Node>& node) {
    Tovrin::ServiceLocator::GetPlainService<PoolService>().Release(node, /*isOnDestroy=*/false);
}
