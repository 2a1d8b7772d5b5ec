/*
 * Follows the charger and the gun crawler through their attacks on a hero who moves only when the
 * test moves him. The fixture counts the hits on the hero and spawns enemies that are nearly
 * unkillable, so that his weapon does not cut a sequence short. Tests wait for a state, then
 * compare the states, distances and hits that come after it.
 */
#include <gmock/gmock.h>

#include "battle/enemies/ChargerControl.h"
#include "battle/enemies/GunCrawlerControl.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using namespace Orbisvale;
using EState = ChargerControl::EChargerState;

class SpecialEnemy : public testing::Test {
protected:
    SpecialEnemy() {
        game.Hero().OnDamageTaken.Add([this](float) { ++hitsOnHero; });
    }

    /// The hero's weapon still hits it, but cannot kill it.
    template <class Kind>
    Ref<Kind> Spawn(std::string_view code, Vector3 offset) {
        const auto enemy = game.SpawnEnemy(code, offset);
        enemy->damageReceivedModify = 1e-6f;
        return enemy.As<Kind>();
    }

    /// The states that the charger passes through in that time.
    std::vector<EState> Watch(const ChargerControl& charger, float seconds) {
        // Repeats in a row are folded into one entry, and the first entry is the state at the
        // start. The condition never holds, so the full time runs.
        std::vector<EState> states;
        game.RunUntil(
            [&] {
                if (states.empty() || states.back() != charger.CurrentState()) states.push_back(charger.CurrentState());
                return false;
            },
            seconds);
        return states;
    }

    BattleHarness game{{.quiet = true}};
    int hitsOnHero = 0;
};

TEST_F(SpecialEnemy, TheChargerWalksUpAimsGoresAndBacksOff) {
    const auto charger = Spawn<ChargerControl>("E06", {0, 0, 11});
    ASSERT_TRUE(game.RunUntil([&] { return charger->CurrentState() == EState::MoveToPlayer; }));
    // The sequence covers one whole attack: it goes idle after walking up, after the hit and after
    // backing off. Touching the hero on the way must not add a second hit.
    EXPECT_THAT(Watch(*charger, 3.5f),
                testing::ElementsAre(EState::MoveToPlayer, EState::Idle, EState::LockOn, EState::Charge, EState::Idle,
                                     EState::Backoff, EState::Idle));
    EXPECT_EQ(hitsOnHero, 1);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST_F(SpecialEnemy, ADodgedChargeRunsItsLengthAndTheNextWaitsForTheWeapon) {
    const auto charger = Spawn<ChargerControl>("E06", {0, 0, 6});
    ASSERT_TRUE(game.RunUntil([&] { return charger->CurrentState() == EState::Charge; }));
    const Vector3 start = charger->Position();
    // The direction is fixed once the charge has begun, so a step of 3 to the side is enough to
    // dodge it.
    game.Hero().GetNode()->SetPosition(game.Hero().Position() + kRight * 3.0f);
    ASSERT_TRUE(game.RunUntil([&] { return charger->CurrentState() != EState::Charge; }));
    // A miss does not shorten the charge: it covers 11 from where it began, well past the hero at
    // 6. After that the charger only waits, without backing off.
    EXPECT_NEAR(glm::distance(start, charger->Position()), 11, 0.3f);
    EXPECT_THAT(Watch(*charger, 2), testing::ElementsAre(EState::Idle));
    EXPECT_EQ(hitsOnHero, 0);
}

TEST_F(SpecialEnemy, TheCrawlerSpiralsInToHalfItsRangeAndFires) {
    const auto crawler = Spawn<GunCrawlerControl>("E07", {0, 0, 13});
    const auto fromHero = [&] { return Flat(crawler->Position() - game.Hero().Position()); };
    // It has to survive nine seconds within reach of the hero's weapon.
    crawler->canBeDamaged = false;
    EXPECT_FALSE(crawler->IsOrbiting());
    ASSERT_TRUE(game.RunUntil([&] { return crawler->IsOrbiting(); }));
    const Vector3 entry = fromHero();
    game.Advance(9);
    EXPECT_NEAR(glm::length(fromHero()), 5, 0.2f);
    // The distance alone would also fit a straight approach; the angle shows that it circled.
    EXPECT_GT(Angle(entry, fromHero()), 20);
    EXPECT_GT(hitsOnHero, 0);

    // Moves the hero straight away from the crawler, from 5 to about 17, which is far enough to
    // end the orbit.
    game.Hero().GetNode()->SetPosition(game.Hero().Position() - Normalized(fromHero()) * 12.0f);
    EXPECT_TRUE(game.RunUntil([&] { return !crawler->IsOrbiting(); }, 2.5f));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}
