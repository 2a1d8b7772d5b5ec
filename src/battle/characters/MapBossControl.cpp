/*
 * Gives the bosses their shared loading, damage, death and movement, which their own state
 * machines call step by step. Moving shifts the boss's node, while turning rotates only the model
 * anchor, so the node's own rotation is left alone. `MoveTowardPlayer` does both, the step first.
 */
#include "battle/characters/MapBossControl.h"

#include "content/models/EnemyModel.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registration.h"
#include "framework/audio/VoiceService.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Character {

using namespace Engine;

namespace {

constexpr Vector3 kIndicatorOffset{2, 2, 0};
/// Any nearer, and the hero's smallest step would spin it round.
constexpr float kLeastDistanceToTurn = 1;

}  // namespace

ENGINE_COMPONENT(MapBossControl);

void MapBossControl::Describe(Fields<MapBossControl>& fields) {
    fields.Inherit<BaseCharacter>();
    fields.Add("objModelAnchor", &MapBossControl::objModelAnchor).Add("bossCollider", &MapBossControl::bossCollider);
}

void MapBossControl::LoadData(const ContentRow& row) {
    const auto boss = std::dynamic_pointer_cast<Data::CMS::EnemyModel>(row);
    // A row of another type leaves the boss without a model, which is why `Death` tests for one
    // before it asks for the voice.
    if (!boss) return;
    dataCMS = enemyModel = boss;
    LoadEnemyStats(*boss);
    characterAtkType = EDamageType::Physic;
}

bool MapBossControl::TakeDamage(DamageData& damageData) {
    // Added to any offset already there, so a subclass or caller can shift the number as well.
    damageData.offsetIndicatorPosition += kIndicatorOffset;
    return BaseCharacter::TakeDamage(damageData);
}

void MapBossControl::Death() {
    if (enemyModel) Tovrin::ServiceLocator::GetPlainService<VoiceService>().PlayCharacterDieVoice(enemyModel->Code());
    BaseCharacter::Death();
    bossCollider->SetEnabled(false);
    SetPlayerAutoTargetToSelf(false);
    ShowSignsOfLife(false);
    DisableAfterDeath();
}

void MapBossControl::LookAtPlayer() {
    if (distanceToPlayer > kLeastDistanceToTurn) TurnTo(PlayerPosition());
}

void MapBossControl::TurnTo(Vector3 point) {
    // The target is brought to the anchor's own height, so the model turns without tilting.
    objModelAnchor->LookAt(WithY(point, objModelAnchor->Position().y));
}

void MapBossControl::MoveTowardPlayer(float speedModify) {
    // Flattened after it is normalised, so a boss slows as it comes under the hero.
    Step(Flat(Normalized(PlayerPosition() - Position())), speedModify);
    LookAtPlayer();
}

void MapBossControl::Step(Vector3 direction, float speedModify) {
    // At a move speed of 3 and a factor of 2, a direction of length 1 covers 6 units a second.
    GetNode()->SetPosition(Position() + direction * MoveSpeed() * Time::kFixedDelta * speedModify);
}

}  // namespace Orbisvale::Character
