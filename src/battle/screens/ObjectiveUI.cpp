/*
 * Chooses one caption from the state of the battle on each update, shows it alone, and fills in
 * the lit altars and held keys beside it. When no caption fits, the whole panel is hidden and the
 * progress is left as it was.
 */
#include "battle/screens/ObjectiveUI.h"

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/mode/BossArenaControl.h"
#include "battle/mode/GameModeController.h"
#include "battle/mode/MapControl.h"
#include "content/session/GameDataService.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"

ENGINE_COMPONENT(Orbisvale::UI::ObjectiveUI);

using namespace Engine;

namespace Orbisvale::UI {

void ObjectiveUI::Describe(Fields<ObjectiveUI>& fields) {
    fields.Add("panel", &ObjectiveUI::panel)
        .Add("findKey", &ObjectiveUI::findKey)
        .Add("lightAltar", &ObjectiveUI::lightAltar)
        .Add("enterArena", &ObjectiveUI::enterArena)
        .Add("survive", &ObjectiveUI::survive)
        .Add("litMarks", &ObjectiveUI::litMarks)
        .Add("keyCount", &ObjectiveUI::keyCount);
}

void ObjectiveUI::OnUpdate() {
    const Ref<Node> current = CurrentCaption();
    panel->SetActive(static_cast<bool>(current));
    if (!current) return;
    for (const auto& caption : {findKey, lightAltar, enterArena, survive}) caption->SetActive(caption == current);
    ShowProgress();
}

// The order of the tests is the priority: an open arena hides all other goals, and a killed boss
// hides the keys. In a mission with the arena closed and the boss alive, 1 key gives `lightAltar`
// and 0 keys give `findKey`; in another mode 0 keys give no caption.
Ref<Node> ObjectiveUI::CurrentCaption() const {
    const auto battle = BattleController::Instance();
    if (!battle || !battle->HasInitialize() || battle->IsGameOver || battle->IsFightingMapBoss()) return {};
    const auto& arena = battle->MapControl()->BossArenaControl();
    if (!arena) return {};
    if (arena->IsOpen()) return enterArena;

    // Endless mode has no clock to outlast and needs no boss: there the line only explains a key.
    const bool isMission = BattleController::GameData().SelectedGameMode == EGameMode::Mission;
    if (battle->GameModeController()->HasKillMapBoss()) return isMission ? survive : Ref<Node>();
    if (battle->playerControl()->currentAltarKey > 0) return lightAltar;
    return isMission ? findKey : Ref<Node>();
}

// Uses the battle without checking it, so it may run only after `CurrentCaption` has found a
// caption.
void ObjectiveUI::ShowProgress() {
    const auto battle = BattleController::Instance();
    int lit = battle->MapControl()->LitAltarCount();
    // The count falls by one per mark: with 2 lit altars and 3 marks the tests see 2, 1 and 0, so
    // the first two show and the third does not.
    for (const auto& mark : litMarks) mark->SetActive(lit-- > 0);

    const int keys = battle->playerControl()->currentAltarKey;
    keyCount->GetNode()->Parent()->SetActive(keys > 0);
    keyCount->SetText(std::to_string(keys));
}

}  // namespace Orbisvale::UI
