/// The battle's named pools of nodes. A node returns to its pool by being deactivated; pools grow and never shrink.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/services/IService.h"

namespace Orbisvale {

class ObjectPoolerService : public Engine::Component, public Tovrin::IService {
public:
    struct Pool {
        static void Describe(Engine::Fields<Pool>& fields);

        std::string name;
        /// In use or free.
        std::vector<Engine::Ref<Engine::Node>> pooledObjects;
        /// Scenes write it as "template".
        Engine::Ref<Engine::Node> templateNode;
        Engine::Ref<Engine::Node> startingParent;
        int startingQuantity = 10;
    };

    static void Describe(Engine::Fields<ObjectPoolerService>& fields);

    bool HasPool(std::string_view poolName) const { return FindPool(poolName).has_value(); }
    /// An empty pool. A name that is taken changes nothing, so there is no need to ask first.
    void AddPool(std::string_view poolName, Engine::Ref<Engine::Node> templateNode, Engine::Ref<Engine::Node> parent);
    /// Also makes that many free nodes, on the next frame, whether or not the pool is new.
    Engine::Task<> AddPool(std::string_view poolName, Engine::Ref<Engine::Node> templateNode,
                           Engine::Ref<Engine::Node> parent, int objectStartCount);

    /// A free node comes at once: it is activated first and placed after, so its `OnEnabled` still sees the old place.
    /// Otherwise a new one comes on the next frame, under the pool's parent whatever `parent` says.
    /// False for an unknown pool, which is logged, and when the scene ends meanwhile.
    Engine::Task<Engine::Ref<Engine::Node>> Spawn(std::string_view poolName, Engine::Vector3 position,
                                                  std::optional<Engine::Quaternion> rotation = std::nullopt,
                                                  Engine::Ref<Engine::Node> parent = nullptr);

    void OnCreated() override { Init().Forget(); }
    void OnDestroyed() override;

private:
    Engine::Task<> Init();
    std::optional<std::size_t> FindPool(std::string_view poolName) const;
    std::optional<std::size_t> GetPoolIndex(std::string_view poolName) const;
    Engine::Ref<Engine::Node> FindFreeNode(std::size_t poolIndex) const;
    Engine::Task<> Fill(std::size_t poolIndex, int count);
    Engine::Task<> AddFreeNode(std::size_t poolIndex);
    Engine::Task<Engine::Ref<Engine::Node>> Grow(std::size_t poolIndex, Engine::Vector3 position,
                                                 Engine::Quaternion rotation);

    std::vector<Pool> pools;
};

}  // namespace Orbisvale
