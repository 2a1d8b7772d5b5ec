/*
 * Switches a tab's marker object and reports the tab's category on activation only, so switching a
 * tab off runs no callback.
 */
#include "home/roster/HeroDetailsTab.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(HeroDetailsTab);

void HeroDetailsTab::Describe(Engine::Fields<HeroDetailsTab>& fields) {
    fields.Inherit<TabBase>().Add("objActive", &HeroDetailsTab::objActive).Add("category", &HeroDetailsTab::category);
}

void HeroDetailsTab::SetActive(bool active) {
    objActive->SetActive(active);
    if (active && OnTabClick) OnTabClick(category);
}
