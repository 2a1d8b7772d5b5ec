/*
 * Keeps named lists of nodes made from templates. `Spawn` finds the pool by name, then reuses a
 * free node or makes one more; advance filling and growth on demand both end in `Grow`, which
 * stores the new node. Work that spans a wait refers to a pool by its index, since adding a pool
 * may move the others in memory. Indexes hold because pools are only appended until `OnDestroyed`
 * empties the list.
 */
#include "framework/services/ObjectPoolerService.h"

#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "framework/services/ServiceLocator.h"

ENGINE_COMPONENT(Orbisvale::ObjectPoolerService);

using namespace Engine;

namespace Orbisvale {

void ObjectPoolerService::Pool::Describe(Fields<Pool>& fields) {
    fields.Add("name", &Pool::name)
        .Add("template", &Pool::templateNode)
        .Add("startingParent", &Pool::startingParent)
        .Add("startingQuantity", &Pool::startingQuantity);
}

void ObjectPoolerService::Describe(Fields<ObjectPoolerService>& fields) {
    fields.Add("pools", &ObjectPoolerService::pools);
}

Task<> ObjectPoolerService::Init() {
    // Before anything is awaited: the locator would take this for a duplicate of the last battle's pooler.
    Tovrin::ServiceLocator::AssignService<ObjectPoolerService>(this);

    // The count is taken once, so a pool added during the waits is not filled here. `IsDestroyed`
    // is tested before each access, because the list is empty after `OnDestroyed`.
    const std::size_t configured = pools.size();
    for (std::size_t index = 0; index < configured && !IsDestroyed(); ++index) {
        co_await Fill(index, pools[index].startingQuantity);
    }
}

void ObjectPoolerService::OnDestroyed() {
    // The list is emptied before the first node is destroyed, so code that runs meanwhile finds no
    // pools.
    for (const Pool& pool : std::exchange(pools, {})) {
        for (const Ref<Node>& node : pool.pooledObjects) {
            if (node) node->Destroy();
        }
    }
}

void ObjectPoolerService::AddPool(std::string_view poolName, Ref<Node> templateNode, Ref<Node> parent) {
    if (HasPool(poolName)) return;
    pools.push_back({.name = std::string(poolName),
                     .pooledObjects = {},
                     .templateNode = std::move(templateNode),
                     .startingParent = std::move(parent),
                     .startingQuantity = 1});
}

Task<> ObjectPoolerService::AddPool(std::string_view poolName, Ref<Node> templateNode, Ref<Node> parent,
                                    int objectStartCount) {
    AddPool(poolName, std::move(templateNode), std::move(parent));
    // The name exists by now, from the line above or from before, so `value()` has an index to
    // give. An older pool keeps its own template and parent.
    return Fill(FindPool(poolName).value(), objectStartCount);
}

Task<Ref<Node>> ObjectPoolerService::Spawn(std::string_view poolName, Vector3 position,
                                           std::optional<Quaternion> rotation, Ref<Node> parent) {
    const auto index = GetPoolIndex(poolName);
    if (!index) return Task<Ref<Node>>::Done(nullptr);

    const Ref<Node> node = FindFreeNode(*index);
    if (!node) return Grow(*index, position, rotation.value_or(Quaternion()));

    node->SetActive(true);
    node->SetPosition(position);
    node->SetRotation(rotation.value_or(Quaternion()));
    // Without a `parent`, a reused node stays under the one its last use left it with.
    if (parent) node->SetParent(parent, EKeep::Local);
    return Task<Ref<Node>>::Done(node);
}

std::optional<std::size_t> ObjectPoolerService::FindPool(std::string_view poolName) const {
    for (std::size_t index = 0; index < pools.size(); ++index) {
        if (pools[index].name == poolName) return index;
    }
    return std::nullopt;
}

std::optional<std::size_t> ObjectPoolerService::GetPoolIndex(std::string_view poolName) const {
    const auto index = FindPool(poolName);
    if (!index) {
        Log::Error("There's no pool named \"{}\"! Check the spelling or add a new pool with this name.", poolName);
    }
    return index;
}

// Takes the first free node in the order they were added. Being switched off is the sole mark of a
// free node, so whoever switches one off gives it up to the next `Spawn`.
Ref<Node> ObjectPoolerService::FindFreeNode(std::size_t poolIndex) const {
    for (const Ref<Node>& node : pools[poolIndex].pooledObjects) {
        // A node that was moved under another parent can be destroyed with it.
        if (node && !node->IsSwitchedOn() && !node->IsDestroyRequested()) return node;
    }
    return nullptr;
}

Task<> ObjectPoolerService::Fill(std::size_t poolIndex, int count) {
    std::vector<Task<>> batch;
    // The copies are awaited together rather than one after another. A count of zero or less makes
    // an empty batch.
    for (int made = 0; made < count; ++made) batch.push_back(AddFreeNode(poolIndex));
    return WhenAll(std::move(batch));
}

Task<> ObjectPoolerService::AddFreeNode(std::size_t poolIndex) {
    // `Grow` stores the node as one in use; switching it off is what makes it free. A null result
    // is passed over.
    if (const Ref<Node> node = co_await Grow(poolIndex, kZero, Quaternion())) node->SetActive(false);
}

Task<Ref<Node>> ObjectPoolerService::Grow(std::size_t poolIndex, Vector3 position, Quaternion rotation) {
    const Ref<Node> node =
        co_await InstantiateAsync(pools[poolIndex].templateNode, position, rotation, pools[poolIndex].startingParent);
    if (!node) co_return nullptr;
    // The pooler may have ended during the wait. Its list is then empty, so the index would be out
    // of range, and the late copy is destroyed here because `OnDestroyed` could not have seen it.
    if (IsDestroyed()) {
        node->Destroy();
        co_return nullptr;
    }
    pools[poolIndex].pooledObjects.push_back(node);
    co_return node;
}

}  // namespace Orbisvale
