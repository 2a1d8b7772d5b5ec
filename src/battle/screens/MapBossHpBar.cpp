/*
 * Looks up the current map boss when the bar is enabled, and again on each update until one is
 * found, then copies the boss's share of its hit points to the slider every frame. The face is
 * requested at the moment of the lookup, not per frame.
 */
#include "battle/screens/MapBossHpBar.h"

#include "battle/enemies/EnemiesController.h"
#include "battle/screens/BattleView.h"
#include "content/models/EnemyModel.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Slider.h"
#include "framework/ui/ImageLazyLoader.h"

ENGINE_COMPONENT(MapBossHpBar);

void MapBossHpBar::Describe(Engine::Fields<MapBossHpBar>& fields) {
    fields.Add("bossAvaLoader", &MapBossHpBar::bossAvaLoader);
}

void MapBossHpBar::OnCreated() {
    hpBar = GetComponent<Engine::Slider>();
}

void MapBossHpBar::OnEnabled() {
    FindBoss();
}

void MapBossHpBar::OnUpdate() {
    // The bar can come a few frames before the boss does.
    if (!mapBoss) FindBoss();
    if (mapBoss) hpBar->SetValue(mapBoss->HP() / mapBoss->MaxHP());
}

void MapBossHpBar::FindBoss() {
    mapBoss = BattleView::Battle().EnemiesController()->CurrentMapBoss();
    if (!mapBoss) return;
    // A boss whose data is no `EnemyModel` still drives the slider, but no face is loaded for it.
    if (const auto row = std::dynamic_pointer_cast<Orbisvale::Data::CMS::EnemyModel>(mapBoss->DataCMS())) {
        bossAvaLoader->Load("Avatar/Bosses/" + row->Code()).Forget();
    }
}
