/*
 * Takes the hero to the map boss by setting positions and stepping frames, so that the game's own
 * contact handling lights the altars and opens the fight. LightAltars comes before EnterArena.
 */
#include "support/game/BossFight.h"

#include "battle/mode/AltarControl.h"
#include "battle/mode/BossArenaControl.h"
#include "battle/mode/MapControl.h"

BossFight::BossFight(int stage, HarnessOptions engine)
    : BattleHarness({.stage = stage, .quiet = true, .engine = std::move(engine)}) {}

void BossFight::PlaceHero(Engine::Vector3 groundPosition) {
    // Keeps the hero's own height, whatever that of the target.
    Hero().GetNode()->SetPosition(Engine::WithY(groundPosition, Hero().Position().y));
    Steps(2);
}

void BossFight::LightAltars() {
    for (const auto& altar : Battle().MapControl()->AltarControl()) {
        // One key per altar, handed over just before the contact that needs it.
        ++Hero().currentAltarKey;
        PlaceHero(altar->GetNode()->Position());
    }
}

void BossFight::EnterArena() {
    PlaceHero(ArenaCenter() - Engine::kForward * 10.0f);
    // The second condition ends the wait when no boss fight is under way.
    RunUntil([] { return Enemies().CurrentMapBoss() || !Battle().IsFightingMapBoss(); });
}

Engine::Vector3 BossFight::ArenaCenter() {
    return Battle().MapControl()->BossArenaControl()->GetNode()->Position();
}
