/// A battle in which no enemy comes by itself.
#pragma once

#include <gmock/gmock.h>

#include "content/ConfigManager.h"
#include "support/game/BattleHarness.h"

class CharacterTest : public testing::Test {
protected:
    ~CharacterTest() override { EXPECT_EQ(Engine::Log::ExceptionCount(), 0) << testing::PrintToString(game.Errors()); }

    /// Out of everyone's reach, and rooted there.
    Engine::Ref<EnemyControl> SpawnDummy(std::string_view code, float x = 0) {
        const auto enemy = game.SpawnEnemy(code, {x, 0, 14});
        enemy->SetMoveSpdModify(0);
        return enemy;
    }

    /// What the hit took, or -1 when it did not land.
    static float Hit(Orbisvale::BaseCharacter& victim, Orbisvale::DamageData hit) {
        const float before = victim.HP();
        return victim.TakeDamage(hit) ? before - victim.HP() : -1;
    }

    BattleHarness game{{.quiet = true}};
    Orbisvale::BattleController& battle = BattleHarness::Battle();
    Orbisvale::PlayerControl& hero = BattleHarness::Hero();
};
