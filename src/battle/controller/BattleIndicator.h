/// The number or word that floats up from a character: one character to a cell, in a look for each kind. Its clip moves
/// it, and at its end returns it to the pool `kPool`.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class WorldText;
}  // namespace Engine

namespace Orbisvale {

class BattleIndicator : public Engine::Component {
public:
    static constexpr const char* kPool = "BattleIndicator";

    static void Describe(Engine::Fields<BattleIndicator>& fields);

    /// `isPlayer` tells that it is the hero who was hurt.
    void InitializeDamageIndicator(float damage, bool isPlayer);
    void InitializeHealIndicator(float heal);
    void InitializeEvadeIndicator();
    void InitializeGenericText(std::string_view content);
    void OnAnimationEnd();

private:
    void Show(std::string_view text, const std::shared_ptr<Engine::Material>& look);
    /// Centred; what does not fit is cut off on both sides.
    void SetText(std::string_view text);

    int textFieldCenterIndex = 4;
    /// From left to right.
    std::vector<Engine::Ref<Engine::WorldText>> txtDamageList;
    std::shared_ptr<Engine::Material> mEnemy;
    std::shared_ptr<Engine::Material> mPlayer;
    std::shared_ptr<Engine::Material> mHeal;
    std::shared_ptr<Engine::Material> mEvade;
    std::shared_ptr<Engine::Material> mNormalText;
};

}  // namespace Orbisvale
