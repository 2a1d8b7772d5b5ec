/*
 * Every late update asks the running battle for a destination, then turns the pointer toward it,
 * or hides the pointer when there is none or it is near. An open arena outranks the altars.
 */
#include "battle/mode/Wayfinder.h"

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/mode/AltarControl.h"
#include "battle/mode/BossArenaControl.h"
#include "battle/mode/MapControl.h"
#include "engine/scene/Registration.h"

namespace Orbisvale::Map {

using namespace Engine;

ENGINE_COMPONENT(Wayfinder);

void Wayfinder::Describe(Fields<Wayfinder>& fields) {
    fields.Add("pointer", &Wayfinder::pointer).Add("arrivalDistance", &Wayfinder::arrivalDistance);
}

std::optional<Vector3> Wayfinder::Destination() {
    const auto battle = BattleController::Instance();
    // These checks come first because all that follows dereferences the battle, its map and its
    // player.
    if (!battle || !battle->HasInitialize() || battle->IsGameOver) return std::nullopt;
    const auto& arena = battle->MapControl()->BossArenaControl();
    if (arena && arena->IsOpen()) return arena->GetNode()->Position();

    const PlayerControl& player = *battle->playerControl();
    if (player.currentAltarKey <= 0) return std::nullopt;
    const auto distanceTo = [&](Vector3 place) { return glm::distance(place, player.Position()); };
    std::optional<Vector3> nearest;
    for (const auto& altar : battle->MapControl()->AltarControl()) {
        const Vector3 place = altar->GetNode()->Position();
        // The first unlit altar is taken as it comes, later ones only when strictly nearer, so a
        // tie keeps the earlier. If all are lit, the result stays empty.
        if (!altar->IsActivated() && (!nearest || distanceTo(place) < distanceTo(*nearest))) nearest = place;
    }
    return nearest;
}

void Wayfinder::OnLateUpdate() {
    const auto destination = Destination();
    if (!destination) return pointer->SetActive(false);
    const Vector3 way = Flat(*destination - pointer->Position());
    pointer->SetRotation(LookRotation(way, kUp));
    // At the default distance of 6, a way of exactly 6 already hides the pointer.
    pointer->SetActive(glm::length(way) > arrivalDistance);
}

}  // namespace Orbisvale::Map
