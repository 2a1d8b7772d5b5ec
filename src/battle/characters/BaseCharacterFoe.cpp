// What the enemies of the waves and the map bosses share.

#include "battle/characters/BaseCharacter.h"
#include "battle/characters/CharacterCanvas.h"
#include "battle/characters/CharacterEffectsControl.h"
#include "battle/controller/BattleController.h"
#include "content/models/EnemyModel.h"
#include "engine/render/GroundDecal.h"

namespace Orbisvale {

namespace {

/// About as long as a death clip takes to make the body vanish.
constexpr float kVanishSeconds = 1.4f;

}  // namespace

void BaseCharacter::LoadEnemyStats(const Data::CMS::EnemyModel& row) {
    LoadEnemyPower(row, 1);
    baseAtkSpd = row.AttackSpeed();
    baseMoveSpd = row.MovementSpeed();
    defPhysic = row.PhysicalDefense();
    defMagic = row.MagicalDefense();
    critRate = row.CriticalRate();
    critDamage = row.CriticalFactor();
    evadeRate = row.EvadeRate();
    elementalResist = row.ElementalResist();
    characterElement = row.Element();
}

void BaseCharacter::LoadEnemyPower(const Data::CMS::EnemyModel& row, float factor) {
    const float scaler = BattleController::Instance()->EnemyWaveScaler();
    hp = maxHP = row.Vitality() * factor * scaler;
    strength = row.Strength() * factor * scaler;
    intelligence = row.Intelligence() * factor * scaler;
}

void BaseCharacter::ShowSignsOfLife(bool isAlive) {
    if (characterCanvas) characterCanvas->GetNode()->SetActive(isAlive);
    if (characterEffects && !isAlive) {
        // Not at once, since the killing blow has yet to leave its element.
        CallLater(kVanishSeconds, [this] {
            characterEffects->PlayBurnEffect(false);
            characterEffects->PlayIceEffect(false);
        });
    }
    if (const auto shadow = GetComponent<Engine::BlobShadow>()) {
        Engine::Tween::KillAll(shadow);
        shadow->SetColor(Engine::kWhite);
        if (!isAlive)
            Engine::Tween::Tint(shadow, Engine::kWhite.WithAlpha(0), kVanishSeconds).Ease(Engine::EEase::InCubic);
    }
}

}  // namespace Orbisvale
