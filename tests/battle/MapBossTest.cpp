/*
 * Plays whole boss fights, from the altars that open the arena to the death of the boss. Sparring
 * lights the altars, enters the arena and then makes both sides nearly unkillable, so that a test
 * can wait for any boss state and look at the hits scaled back to full size. Tests steer the fight
 * by placing the hero, and wait with Reach, which runs the game until a state comes or time is up.
 * The last two suites kill a boss in one state after another and share a single check of how the
 * fight has to end.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/characters/FireBehemothControl.h"
#include "battle/characters/IceWormControl.h"
#include "battle/mode/AltarControl.h"
#include "battle/mode/BossArenaControl.h"
#include "battle/mode/GameModeController.h"
#include "battle/mode/MapControl.h"
#include "battle/mode/Wayfinder.h"
#include "content/ConfigManager.h"
#include "content/models/EffectModel.h"
#include "content/models/EnemyModel.h"
#include "engine/core/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "skills/projectiles/DropProjectile.h"
#include "support/engine/UIDriver.h"
#include "support/game/BossFight.h"

using namespace Engine;
using namespace Orbisvale;
using Character::FireBehemothControl;
using Character::IceWormControl;
using EFire = FireBehemothControl::EFireBehemothState;
using EIce = IceWormControl::EIceWormState;
using testing::IsEmpty;

namespace {

/// A fight that neither side can win: the hero takes a millionth of every hit, and so does the boss.
template <class Boss>
class Sparring : public BossFight {
public:
    // Dividing a reported loss by this share gives back the full hit, so health stays almost
    // untouched while the numbers remain readable.
    static constexpr float kShare = 1e-6f;

    // The order matters: the boss comes only once the altars are lit and the hero is inside, so it
    // can be fetched and adjusted only after both calls.
    Sparring() : BossFight(std::is_same_v<Boss, IceWormControl> ? 2 : 1) {
        LightAltars();
        EnterArena();
        boss = MapBoss<Boss>();
        boss->damageReceivedModify = Hero().damageReceivedModify = kShare;
        Hero().OnDamageTaken.Add([this](float damage) { hits.push_back(damage / kShare); });
    }

    // The type is taken from an unevaluated call, so no boss is built for it. False means that the
    // state did not come within the given seconds of game time.
    bool Reach(decltype(Boss().CurrentState()) state, float seconds = 40) {
        return RunUntil([&] { return boss->CurrentState() == state; }, seconds);
    }

    /// What a magic hit of 1000 takes off the boss.
    float Probe() {
        // Stays 0 if the boss reports no damage at all, which is how the tests recognise a boss
        // that cannot be hit.
        float taken = 0;
        boss->OnDamageTaken.Add(this, [&](float damage) { taken = damage / kShare; });
        DamageData hit{.attackDamage = 1000, .damageType = EDamageType::Magic};
        boss->TakeDamage(hit);
        // The handler refers to a local variable, so it has to go before this returns.
        boss->OnDamageTaken.RemoveAll(this);
        return taken;
    }

    void ExpectKillingItEndsTheFight() {
        // Shows that the boss is in the enemy grid to begin with; otherwise its absence at the end
        // would prove nothing.
        EXPECT_THAT(Enemies().GetCharactersByRange(boss->Position(), 0), testing::Contains(boss));
        // At a millionth of the damage the kill would not get through.
        boss->damageReceivedModify = 1;
        Kill(*boss);
        EXPECT_EQ(EnumName(boss->CurrentState()), "Die");
        EXPECT_FALSE(boss->template GetComponent<Collider>()->IsEnabled()) << "Walking into a corpse must not hurt";
        // Long enough for the body to be switched off, and for any leftover timer or attack to
        // pull the boss out of its death state if it could.
        Advance(4.5f);
        EXPECT_EQ(EnumName(boss->CurrentState()), "Die");
        EXPECT_FALSE(boss->GetNode()->IsSwitchedOn() || Battle().IsFightingMapBoss() || Battle().IsGameOver);
        EXPECT_TRUE(Battle().GameModeController()->HasKillMapBoss());
        EXPECT_THAT(Enemies().GetCharactersByRange(ArenaCenter(), 100), testing::Not(testing::Contains(boss)));
        EXPECT_THAT(Errors(), IsEmpty());
    }

    Ref<Boss> boss;
    /// What the hero would have lost to each hit.
    std::vector<float> hits;
};

/// What a projectile reports its hits to.
struct HitReport : Projectile::BaseProjectile {
    // Naming the member through a derived class gets past its protected access. The pointer still
    // belongs to BaseProjectile, so it works on any projectile, and no HitReport is ever created.
    static HitCallback Of(const BaseProjectile& projectile) { return projectile.*(&HitReport::OnHitAction); }
};

bool AreWallsUp() {
    return BossFight::Battle().MapControl()->GetNode()->Find("Arena/Walls")->IsSwitchedOn();
}

}  // namespace

TEST(Altars, EachTakesOneKeyAndTheThirdOpensTheArena) {
    BossFight game(1);
    const auto& altars = game.Battle().MapControl()->AltarControl();
    // The step to the centre makes the hero leave and enter again, so that two visits in a row to
    // one altar count as two.
    const auto visit = [&](std::size_t index) {
        game.PlaceHero(kZero);
        game.PlaceHero(altars[index]->GetNode()->Position());
    };
    // Magenta, and brighter with each lit altar.
    const auto glow = [] {
        const auto marker = BossFight::Battle().MapControl()->GetNode()->Find("Arena/Marker");
        return marker->GetComponent<Renderer>()->SharedMaterial()->emission;
    };
    // Without a key the visit lights nothing, and there is no destination to point to yet.
    visit(0);
    EXPECT_FALSE(altars[0]->IsActivated() || Map::Wayfinder::Destination());
    EXPECT_EQ(glow(), Color(0, 0, 0, 0));

    game.Hero().currentAltarKey = 4;
    EXPECT_EQ(Map::Wayfinder::Destination(), altars[0]->GetNode()->Position());
    // Three visits to two altars cost two of the four keys, as an altar that is already lit takes
    // none.
    for (const std::size_t index : {0, 0, 1}) visit(index);
    EXPECT_EQ(game.Hero().currentAltarKey, 2);
    EXPECT_EQ(glow(), Color(2, 0, 2, 2));
    // Two lit altars are not enough: walking in starts no fight and raises no walls.
    game.EnterArena();
    EXPECT_FALSE(game.Battle().IsFightingMapBoss() || AreWallsUp());

    visit(2);
    EXPECT_EQ(glow(), Color(3, 0, 3, 3));
    EXPECT_EQ(Map::Wayfinder::Destination(), game.ArenaCenter());
    game.EnterArena();
    EXPECT_TRUE(game.Battle().IsFightingMapBoss() && AreWallsUp());
    EXPECT_FALSE(Map::Wayfinder::Destination());
}

TEST(Altars, TheLineUnderTheClockNamesEachNextStep) {
    BossFight game(1);
    // The two steps let the line catch up with the change before it is read.
    const auto says = [&](const char* words) {
        game.Steps(2);
        return testing::Value(UIDriver::Texts(), testing::Contains(testing::HasSubstr(words)));
    };
    EXPECT_TRUE(says("to find altar keys"));
    game.Hero().currentAltarKey = 7;
    // The number of keys held is part of the line, so 7 has to appear in it.
    EXPECT_TRUE(says("to an altar") && says("7") && !says("to find altar keys"));
    game.LightAltars();
    EXPECT_TRUE(says("to the boss"));
    game.EnterArena();
    EXPECT_FALSE(says("arrows") || says("to find altar keys"));
    game.Kill(*game.Enemies().CurrentMapBoss());
    game.Steps(300);
    EXPECT_TRUE(says("Survive"));
}

// The template is broken JSON, so the boss cannot be built. The failure is logged, the walls stay
// down, and the boss does not count as killed.
TEST(Altars, ABossThatFailsToComeDoesNotShutTheHeroIn) {
    BossFight game(1, {.assets = {{"templates/Character/Boss/B01.json", "broken"}}});
    game.LightAltars();
    game.EnterArena();
    EXPECT_TRUE(game.Logged("Character/Boss/B01"));
    EXPECT_FALSE(game.Battle().IsFightingMapBoss() || AreWallsUp());
    EXPECT_FALSE(game.Battle().GameModeController()->HasKillMapBoss());
}

TEST(FireBehemoth, RoarsUnderGuardThenChargesAndBurns) {
    Sparring<FireBehemothControl> game;
    // Measured before the roar, as the guard then lets only a tenth through.
    const float unguarded = game.Probe();
    ASSERT_TRUE(game.Reach(EFire::Roar));
    EXPECT_NEAR(game.boss->distanceToPlayer, 6, 0.2f);
    EXPECT_NEAR(game.Probe(), unguarded / 10, 0.1f);

    const float roarBegan = Time::Now();
    ASSERT_TRUE(game.Reach(EFire::Charge));
    EXPECT_NEAR(Time::Now() - roarBegan, 4, 0.1f);
    EXPECT_THAT(game.hits, IsEmpty());
    ASSERT_TRUE(game.Reach(EFire::Idle, 1));
    // The largest hit is the charge itself; weaker burns from the ring may be in the list as well.
    EXPECT_GT(std::ranges::max(game.hits), game.boss->Strength() * 0.8f);

    // It has stopped with the hero inside its ring.
    game.hits.clear();
    game.Advance(1.5f);
    EXPECT_GE(game.hits.size(), 3u);
    EXPECT_TRUE(game.Hero().CurrentElementalEffect());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(FireBehemoth, ADodgedChargeEndsAtTheWallAndItFollows) {
    Sparring<FireBehemothControl> game;
    ASSERT_TRUE(game.Reach(EFire::StartCharge));
    // Placed during the wind-up, so the charge runs along z towards the far wall.
    game.PlaceHero(game.ArenaCenter() + Vector3(0, 0, 13));
    ASSERT_TRUE(game.Reach(EFire::Charge));
    // The boss still turns after the hero during the first second, so the hero leaves the line
    // only once that is over. The stop near x = 0 shows that it no longer followed.
    game.Advance(1.1f);
    game.PlaceHero(game.ArenaCenter() + Vector3(-13, 0, 0));
    ASSERT_TRUE(game.Reach(EFire::Follow, 3));
    const Vector3 stop = game.boss->Position() - game.ArenaCenter();
    EXPECT_NEAR(stop.x, 0, 0.5f);
    EXPECT_NEAR(stop.z, 13.4f, 0.5f);
    EXPECT_THAT(game.hits, IsEmpty());
}

TEST(FireBehemoth, SteersForASecondAndChargesOnlyAHeroInSight) {
    Sparring<FireBehemothControl> game;
    ASSERT_TRUE(game.Reach(EFire::Charge));
    // A side step this late would be a dodge after the first second (see above).
    game.PlaceHero(game.Hero().Position() + kRight * 5.0f);
    ASSERT_TRUE(game.Reach(EFire::Idle, 2));
    EXPECT_THAT(game.hits, testing::Contains(testing::Gt(game.boss->Strength() * 0.8f)));

    // An enemy kept between the two hides the hero, so the boss walks up instead of charging.
    game.PlaceHero(game.boss->Position() + Normalized(Flat(game.Hero().Position() - game.boss->Position())) * 12.0f);
    const auto screen = game.SpawnEnemy("E01", kForward * 3.0f);
    // The hero's weapon would otherwise kill the screen and clear the view.
    screen->canBeDamaged = false;
    // Moves the screen back to the midpoint at each check. The result is not needed: if the boss
    // does start a charge, the wait stops there and the next check fails.
    game.RunUntil(
        [&] {
            const Vector3 middle = (game.Hero().Position() + game.boss->Position()) * 0.5f;
            screen->GetNode()->SetPosition(WithY(middle, screen->Position().y));
            return game.boss->CurrentState() == EFire::StartCharge;
        },
        3);
    EXPECT_EQ(game.boss->CurrentState(), EFire::Follow) << "a second past its cooldown";
    // With the view clear again, the charge has to come within 2 seconds, so it was only the
    // screen that held it back.
    screen->GetNode()->SetPosition(game.ArenaCenter() + kRight * 30.0f);
    EXPECT_TRUE(game.Reach(EFire::StartCharge, 2));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(IceWorm, IsSafeUndergroundAndBurstsUpBesideTheHero) {
    Sparring<IceWormControl> game;
    // The worm starts underground, where hits take nothing off it and it is no target for the hero
    // either.
    EXPECT_EQ(game.Probe(), 0);
    ASSERT_TRUE(game.Reach(EIce::FirstAppear));
    const float guarded = game.Probe();
    ASSERT_TRUE(game.Reach(EIce::Burrow));
    game.Advance(1.5f);
    EXPECT_NEAR(game.boss->distanceToPlayer, 6, 0.01f);
    EXPECT_EQ(game.Probe(), 0);
    EXPECT_FALSE(game.Enemies().PotentialTarget());

    // The calls run from left to right, so the worm has to head for the hero before it rises.
    ASSERT_TRUE(game.Reach(EIce::HeadToPlayer) && game.Reach(EIce::Rise));
    // The guard of the first appearance lets a tenth through, and by this rise it is gone.
    EXPECT_NEAR(game.Probe(), guarded * 10, 0.1f);
    EXPECT_THAT(game.hits, IsEmpty());
    // The rise itself does not hurt. Its burst comes a moment later and hits exactly once.
    game.Advance(1.3f);
    EXPECT_THAT(game.hits, testing::SizeIs(1));
}

TEST(IceWorm, ItsSkillDropsAGlacierEverySecond) {
    Sparring<IceWormControl> game;
    ASSERT_TRUE(game.Reach(EIce::Burrow));
    // Forces the skill instead of waiting for the worm to choose it.
    game.boss->UpdateState(EIce::Skill);
    game.Advance(7);
    EXPECT_THAT(game.hits, IsEmpty());
    // Ten glaciers, one a second, with half a second to spare. All of them hit, as the hero stands
    // still, and the worm goes back underground by itself.
    game.Advance(10.5f);
    EXPECT_EQ(game.boss->CurrentState(), EIce::Burrow);
    EXPECT_THAT(game.hits, testing::SizeIs(10));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(IceWorm, AGlacierChillsHalfTheHeroesItHitsAndResistanceHalvesThat) {
    Sparring<IceWormControl> game;
    // A chill that wears off at the next step, so that each hit finds the hero unchilled.
    BattleController::ConfigManager()
        .ElementDatas()
        ->GetElementData(EElement::Ice)
        ->SetElementEffect(
            std::make_shared<Data::CMS::EffectModel>(MakeRecord(API::CMS::EffectData{.effectName = "Chill"})));
    ASSERT_TRUE(game.Reach(EIce::Burrow));
    game.boss->UpdateState(EIce::Skill);
    Ref<Projectile::BaseProjectile> glacier;
    // The lambda stores the first glacier it finds, and the pointer itself serves as the
    // condition.
    ASSERT_TRUE(game.RunUntil([&] { return (glacier = Scenes::FindFirst<Projectile::DropProjectile>()); }, 7));
    const auto strike = HitReport::Of(*glacier);
    // Ends the skill, so that no other glacier adds hits of its own. The callback taken above can
    // then be called as often as needed.
    game.boss->UpdateState(EIce::Burrow);

    const auto chilledOf300 = [&] {
        int chilled = 0;
        int landed = 0;
        for (int tries = 0; landed < 300 && tries < 1000; ++tries) {
            // A chill left from the last hit would be counted again below.
            game.RunUntil([&] { return !game.Hero().CurrentElementalEffect(); }, 1);
            const std::size_t before = game.hits.size();
            strike(*glacier, nullptr, game.Hero().Position());
            // An evaded glacier cannot chill.
            if (game.hits.size() == before) continue;
            ++landed;
            chilled += game.Hero().CurrentElementalEffect().has_value();
        }
        EXPECT_EQ(landed, 300);
        return chilled;
    };
    // Kaela resists ice by 10: 0.5 - 0.5 × 10 / 110, and whole rolls from 0 to 99 at most 45.45.
    EXPECT_NEAR(chilledOf300(), 300 * 0.46f, 30);
    game.Hero().AddElementalResistBonus(EElement::Ice, 90);
    // Resistance is now 100: 0.5 - 0.5 × 100 / 200 = 0.25, and the rolls 0 to 25 make 26 in 100,
    // about 78 of 300. The spread is near 7.6, so a margin of 25 rarely fails by chance.
    EXPECT_NEAR(chilledOf300(), 300 * 0.26f, 25);
}

class KillingTheBehemoth : public testing::TestWithParam<EFire> {};

TEST_P(KillingTheBehemoth, EndsTheFight) {
    Sparring<FireBehemothControl> game;
    // The boss follows only a hero who is too far off, so he steps away once it has roared. The
    // other states come without help.
    if (GetParam() == EFire::Follow && game.Reach(EFire::Roar)) game.PlaceHero(game.ArenaCenter() + kForward * 12.0f);
    ASSERT_TRUE(game.Reach(GetParam()));
    game.ExpectKillingItEndsTheFight();
}

// The state's name becomes the end of the test's name, so a failure shows at once in which state
// the boss was killed.
INSTANTIATE_TEST_SUITE_P(InState, KillingTheBehemoth,
                         testing::Values(EFire::Spawn, EFire::Roar, EFire::Follow, EFire::StartCharge, EFire::Charge,
                                         EFire::Idle),
                         [](const auto& info) { return EnumName(info.param); });

class KillingTheWorm : public testing::TestWithParam<EIce> {};

TEST_P(KillingTheWorm, EndsTheFightWithoutABurst) {
    Sparring<IceWormControl> game;
    // The skill is left to come in its own time here, which can take several rounds of burrowing
    // and rising.
    ASSERT_TRUE(game.Reach(GetParam(), 120));
    // Hits from before the kill do not matter. A burst already under way at Rise would land about
    // a second later, well within the wait of the shared check.
    game.hits.clear();
    game.ExpectKillingItEndsTheFight();
    EXPECT_THAT(game.hits, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(InState, KillingTheWorm, testing::Values(EIce::FirstAppear, EIce::Rise, EIce::Skill),
                         [](const auto& info) { return EnumName(info.param); });
