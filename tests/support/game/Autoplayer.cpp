/*
 * Plays in rounds: look at the battle, pick one goal, turn it into a heading, wait, then send
 * stick and key input through the UI driver. Play repeats Act until the battle is over or the
 * deadline has passed, and Act hands over to ChooseCard while the time scale is zero. The goal
 * functions form a chain of optionals in which the first value wins. They reach the battle through
 * BattleHarness, whose accessors dereference the controller, so Play and Wait test IsOver before
 * each round or frame.
 */
#include "support/game/Autoplayer.h"

#include "battle/enemies/BasePickup.h"
#include "battle/mode/AltarControl.h"
#include "battle/mode/BossArenaControl.h"
#include "battle/mode/GameModeController.h"
#include "battle/mode/MapControl.h"
#include "content/session/GameDataService.h"
#include "framework/services/ObjectPoolerService.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

/// With the key presses between, it answers a new danger after 0.15 to 0.45 s, as a person does.
constexpr int kFramesBetweenLooks = 2;
// These pass between choosing a heading and moving the stick, so the hero acts on a field nine
// frames old. An uninterrupted round waits 9 + 2 = 11 frames, besides those the input takes.
constexpr int kFramesToReact = 9;
constexpr float kSkillRange = 7;
// Must stay below kSkillRange, so that an enemy approached to this distance can also be hit by
// skills.
constexpr float kHuntingDistance = 6;
/// Of a mission's time.
constexpr float kShareSpentLevelling = 0.45f;

float DistanceFromHero(Vector3 place) {
    return glm::length(Flat(place - BattleHarness::Hero().Position()));
}

// A missing controller counts as over, which lets callers ask this before they dereference the
// battle.
bool IsOver() {
    const auto battle = BattleController::Instance();
    return !battle || battle->IsGameOver;
}

/// How far out of the way a pickup is worth going, as a factor.
float Worth(const BasePickup& pickup) {
    const PlayerControl& hero = BattleHarness::Hero();
    switch (pickup.PickupType()) {
        case EPickupType::Key: return 20;
        // With 100 hit points at most, 69 left gives 5 and 70 gives 0. A worth of 0 can never pass
        // the threshold in PickupGoal.
        case EPickupType::HP: return hero.HP() < hero.MaxHP() * 0.7f ? 5 : 0;
        case EPickupType::Xp: return 1;
        default: return 2;
    }
}

}  // namespace

bool Autoplayer::Play(float seconds) {
    const double end = Time::RealNow() + seconds;
    // The deadline is looked at only between rounds, so the last round may run past it.
    while (!IsOver() && Time::RealNow() < end) {
        Act();
        Wait(kFramesBetweenLooks);
    }
    ui.Move({0, 0});
    return IsOver();
}

std::string Autoplayer::PlayToResult() {
    Play(kLongerThanAnyMission);
    // The battle can be over before its result is known, so frames go on here. An empty string
    // returned means that no result came.
    game.RunUntil([] { return !BattleHarness::Battle().Result().empty(); });
    return BattleHarness::Battle().Result();
}

void Autoplayer::Act() {
    if (!BattleHarness::Battle().HasInitialize()) return;
    if (Time::Scale() == 0) return ChooseCard();
    if (onLook) onLook();

    // ChooseDirection reads the previous heading, so it has to survive from round to round. If
    // standsStill is set from the start, heading stays zero and the stick stays centred.
    if (!standsStill) heading = ChooseDirection(ChooseGoal());
    Wait(kFramesToReact);
    // Frames have passed since the first checks: the battle may have ended or stopped for a card
    // choice. The same test comes again between the stick and the skills.
    if (IsOver() || Time::Scale() == 0) return;
    ui.Move({heading.x, heading.z});
    if (!IsOver() && Time::Scale() != 0) UseSkills();
}

void Autoplayer::Wait(int frames) {
    for (int frame = 0; frame < frames && !IsOver(); ++frame) game.Frame();
}

void Autoplayer::UseSkills() {
    const auto& target = BattleHarness::Enemies().PotentialTarget();
    if (!target || target->IsDeath() || DistanceFromHero(target->Position()) > kSkillRange) return;
    for (const EKey key : {EKey::Space, EKey::Q, EKey::E}) ui.Key(key);
}

Autoplayer::Goal Autoplayer::ChooseGoal() {
    if (const auto goal = BossGoal()) return *goal;
    if (const auto goal = AltarOrArenaGoal()) return *goal;
    // HuntingGoal is evaluated even when there is a pickup, so it must stay free of side effects.
    return PickupGoal().value_or(HuntingGoal());
}

/// The boss is a threat too, so the hero ends up circling it within the weapon's reach.
std::optional<Autoplayer::Goal> Autoplayer::BossGoal() {
    const auto& boss = BattleHarness::Enemies().CurrentMapBoss();
    if (!boss) return std::nullopt;
    // Within 6 units the pull is 0 and the threats alone steer; farther out the pull brings the
    // hero back.
    return Goal{boss->Position(), DistanceFromHero(boss->Position()) > kHuntingDistance ? 0.3f : 0};
}

std::optional<Autoplayer::Goal> Autoplayer::AltarOrArenaGoal() {
    constexpr float kPull = 0.4f;
    const BattleController& battle = BattleHarness::Battle();
    const auto& arena = battle.MapControl()->BossArenaControl();
    if (!arena || battle.GameModeController()->HasKillMapBoss()) return std::nullopt;
    // Endless mode is about lasting, and the boss does not help with that.
    if (BattleController::GameData().SelectedGameMode == EGameMode::Endless) return std::nullopt;
    // Keys come early, and the boss is too much for a hero without levels.
    if (battle.TotalPlayTime() <
        kShareSpentLevelling * static_cast<float>(battle.GameModeController()->MissionTimeLimit())) {
        // With a time limit of 600, altars and arena are ignored until 0.45 * 600 = 270.
        return std::nullopt;
    }

    std::optional<Goal> nearest;
    for (const auto& altar : battle.MapControl()->AltarControl()) {
        const Vector3 place = altar->GetNode()->Position();
        if (altar->IsActivated() || (nearest && DistanceFromHero(nearest->position) < DistanceFromHero(place)))
            continue;
        nearest = Goal{place, kPull};
    }
    // No unlit altar is left, so the arena is next. With altars still unlit and no key in hand,
    // the answer is empty, and the search falls through to PickupGoal, where a key is worth the
    // most.
    if (!nearest) return Goal{arena->GetNode()->Position(), kPull};
    return BattleHarness::Hero().currentAltarKey > 0 ? nearest : std::nullopt;
}

std::optional<Autoplayer::Goal> Autoplayer::PickupGoal() {
    std::optional<Goal> best;
    // Sets how far a pickup may be: one worth 1 scores 1 / (distance + 1) and counts only when
    // nearer than 29 units, one worth 2 when nearer than 59.
    float bestScore = 1.0f / 30;
    for (const auto& pickup : BattleHarness::Battle().ObjectPool()->GetNode()->FindComponentsBelow<BasePickup>()) {
        const Vector3 place = pickup->GetNode()->Position();
        const float score = Worth(*pickup) / (DistanceFromHero(place) + 1);
        if (!pickup->CanBeCollected() || score <= bestScore) continue;
        bestScore = score;
        // Keys and needed health, worth 20 and 5, pull at 0.4; the rest at 0.2.
        best = Goal{place, Worth(*pickup) > 2 ? 0.4f : 0.2f};
    }
    return best;
}

/// Enemies that shoot do not come within the weapon's reach by themselves.
Autoplayer::Goal Autoplayer::HuntingGoal() {
    std::optional<Vector3> nearest;
    for (const auto& enemy : BattleHarness::Enemies().Enemies()) {
        if (!nearest || DistanceFromHero(enemy->Position()) < DistanceFromHero(*nearest)) nearest = enemy->Position();
    }
    if (nearest && DistanceFromHero(*nearest) > kHuntingDistance) return {*nearest, 0.15f};
    // Reached with no enemy at all, or with the nearest one close enough already. The pull is
    // barely above kSteadiness, so nearly any threat outweighs it.
    return {BattleHarness::Battle().MapControl()->PlayerSpawnPoint()->Position(), 0.03f};
}
