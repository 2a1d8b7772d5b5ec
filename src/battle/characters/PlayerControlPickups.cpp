// What each kind of pickup does to the hero.
#include "battle/characters/PickupDetector.h"
#include "battle/characters/PlayerControl.h"
#include "battle/characters/Rolls.h"
#include "battle/controller/BattleController.h"
#include "battle/screens/GameScreenViewModel.h"
#include "content/session/GameDataService.h"
#include "engine/core/Enum.h"
#include "framework/audio/SoundService.h"

namespace Orbisvale {
namespace {

// Consumables share one pickup type and are told apart by these item ids.
constexpr std::string_view kSpeedBoostId = "11";
constexpr std::string_view kBoosterId = "12";
constexpr float kSpeedBoostSeconds = 8;

// In percent. That a booster heals only once in two hundred is meant.
constexpr float kBoosterHealChance = 0.5f;
// Rolled only after the booster's heal chance has succeeded, so it is a share of those heals and
// not of all boosters.
constexpr float kLargeHealChance = 25;
constexpr int kLargeHeal = 25;
constexpr int kSmallHeal = 10;

}  // namespace

void PlayerControl::SetCollectionRangeModify(float value) {
    // Must be stored first, because `DropRange` multiplies by it.
    collectionRangeModify = value;
    pickupDetector->UpdateDetectionRange(DropRange());
}

void PlayerControl::PickupItem(std::string_view itemID, int value, EPickupType type) {
    // A dead hero collects nothing, so no pickup can heal, give a level or open an offer after
    // death.
    if (isDeath) return;
    Engine::Log::Info("Picked up item: ID={}, Value={}, Type={}", itemID, value, Engine::EnumName(type));
    switch (type) {
        case EPickupType::Xp: PickupXP(value); break;
        case EPickupType::HP: PickupHP(value); break;
        case EPickupType::Currency: PickupCoin(value); break;
        case EPickupType::Core: PickupCore(value); break;
        case EPickupType::Key: ++currentAltarKey; break;
        case EPickupType::Consumable:
            // The meaning of `value` depends on the id: the size of the speed effect here, the
            // number of coins for a booster. Consumables with other ids do nothing.
            if (itemID == kSpeedBoostId) {
                ReceiveStatEffect(ECharacterStats::MoveSpd, static_cast<float>(value), kSpeedBoostSeconds);
            }
            if (itemID == kBoosterId) PickupBooster(value);
            break;
        // The booster that opens is a consumable, despite this type's name.
        case EPickupType::Booster:
        case EPickupType::None: break;
    }
}

void PlayerControl::PickupCoin(int amount) {
    BattleController::GameData().Coin += amount;
}

void PlayerControl::PickupCore(int amount) {
    BattleController::GameData().ArtifactCore += amount;
    // The core counter on the screen is refreshed by hand here; `PickupCoin` changes only the
    // session's data.
    BattleController::Instance()->GameViewModel()->UpdateCoreCount();
}

void PlayerControl::PickupHP(int percent) {
    // A share of maximum health, not of what is missing: 10 percent of 200 heals 20.
    ReceiveHeal(MaxHP() * static_cast<float>(percent) / 100);
}

void PlayerControl::PickupBooster(int amount) {
    SoundService::PlaySoundEffect(ESoundFx::sfx_OpenBox);
    PickupCoin(amount);
    // Two separate rolls: the first decides whether to heal at all, the second how much. A large
    // heal thus comes about once in 800 boosters.
    if (RollPercent() <= kBoosterHealChance) PickupHP(RollPercent() <= kLargeHealChance ? kLargeHeal : kSmallHeal);
    // Level and experience stay untouched, and `isLevelingUp` is not set. A level gained while
    // this offer runs queues its own offer behind it.
    OnLevelUp();
}

}  // namespace Orbisvale
