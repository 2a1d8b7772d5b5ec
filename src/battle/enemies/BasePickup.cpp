/*
 * Carries one pooled pickup from its drop to its return. `Initialize` sets it up afresh for each
 * use, `OnPickedUp` pays out and closes it to further collecting, and then a chain of tweens leads
 * through `FlyTo` to `Vanish`, which switches the node off. The pickup type fixed at the start
 * decides both the look and the path through that chain.
 */
#include "battle/enemies/BasePickup.h"

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "content/ConfigManager.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"
#include "framework/services/AddressableService.h"

ENGINE_COMPONENT(Orbisvale::BasePickup);

using namespace Engine;

namespace Orbisvale {
namespace {

constexpr float kPunchScale = 2;
constexpr float kPunchSeconds = 0.3f;
constexpr float kFlightSeconds = 0.2f;

}  // namespace

void BasePickup::Describe(Fields<BasePickup>& fields) {
    fields.Add("collider", &BasePickup::collider)
        .Add("spriteRenderer", &BasePickup::spriteRenderer)
        .Add("objXPBox", &BasePickup::objXPBox)
        .Add("defaultScale", &BasePickup::defaultScale)
        .Add("vfxPickup", &BasePickup::vfxPickup);
}

Task<> BasePickup::Initialize(std::string inputID, float inputValueMin, float inputValueMax) {
    itemID = std::move(inputID);
    valueMin = inputValueMin;
    valueMax = inputValueMax;
    // An id that is no number is looked up as -1. Whatever finds no row is treated as experience
    // from here on.
    const auto item = BattleController::ConfigManager().GetDropItemDataById(Text::ParseInt(itemID).value_or(-1));
    pickupType = item ? item->GetPickupType() : EPickupType::Xp;

    objXPBox->SetLocalScale(kOne * defaultScale);
    objXPBox->SetActive(!item);
    // The icon stays hidden until its own sprite has loaded, so a reused pickup never shows the
    // last one. The collider does not wait for it.
    spriteRenderer->SetEnabled(false);
    GetNode()->SetActive(true);
    collider->SetEnabled(true);
    main = Camera::Main();
    BattleController::Instance()->AddToPoolIfNeeded(vfxPickup);

    if (item) {
        const auto icon = co_await Tovrin::AddressableService::Load<Sprite>("Pickup/" + item->code);
        if (!icon) co_return;
        spriteRenderer->SetSprite(icon);
        spriteRenderer->SetEnabled(true);
    }
    SoundService::PlaySoundEffect(ESoundFx::sfx_Drop);
}

bool BasePickup::CanBeCollected() const {
    return collider->IsAtWork();
}

void BasePickup::OnPickedUp(Ref<PlayerControl> player) {
    // Switched off before anything else, so that `CanBeCollected` turns false and the same pickup
    // is not paid out twice during its flight.
    collider->SetEnabled(false);
    // The draw is rounded down, so 2.9 gives 2. With equal bounds, as experience has, the amount
    // is fixed.
    player->PickupItem(itemID, FloorToInt(Random::Range(valueMin, valueMax)), pickupType);

    if (pickupType != EPickupType::Xp) return FlyTo(player);
    Tween::PunchScale(objXPBox, kOne * kPunchScale, kPunchSeconds).OnComplete([this, player] { FlyTo(player); });
}

void BasePickup::FlyTo(const Ref<PlayerControl>& player) {
    // The goal is where the hero stands now; the flight does not follow him. An item is gone after
    // 0.2 seconds, a crystal after 0.3 of punch and 0.2 of flight.
    Tween::Move(GetNode(), player->Position(), kFlightSeconds).OnComplete([this] { Vanish(); });
}

void BasePickup::Vanish() {
    if (pickupType == EPickupType::Xp) {
        BattleController::Instance()->GetObjectFromPool<Node>(vfxPickup, GetNode()->Position()).Forget();
    }
    GetNode()->SetActive(false);
}

void BasePickup::OnLateUpdate() {
    if (!main) return;
    // Turning tells the physics world, and hundreds of these can lie about under a camera that never turns.
    const Quaternion facing = main->GetNode()->Rotation();
    if (GetNode()->Rotation() != facing) GetNode()->SetRotation(facing);
}

}  // namespace Orbisvale
