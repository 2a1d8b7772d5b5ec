/// A quiet battle taken straight to the map boss, by the same contacts that take a player there.
#pragma once

#include "support/game/BattleHarness.h"

class BossFight : public BattleHarness {
public:
    /// Stages 1 and 3 have the behemoth, stage 2 the worm.
    explicit BossFight(int stage, HarnessOptions engine = {});

    /// Puts the hero there, and lets the contacts happen.
    void PlaceHero(Engine::Vector3 groundPosition);
    void LightAltars();
    /// Steps in ten units south of the middle, and runs until the boss has come, or has failed to.
    void EnterArena();

    static Engine::Vector3 ArenaCenter();
    template <class Boss>
    static Engine::Ref<Boss> MapBoss() {
        return Enemies().CurrentMapBoss().As<Boss>();
    }
};
