/*
 * Shows a shop tab and reports it through OnTabClick when it is switched on.
 */
#include "home/shop/ShopCategoryTabUI.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

ENGINE_COMPONENT(ShopCategoryTabUI);

void ShopCategoryTabUI::Describe(Engine::Fields<ShopCategoryTabUI>& fields) {
    fields.Inherit<TabBase>()
        .Add("image", &ShopCategoryTabUI::image)
        .Add("objActive", &ShopCategoryTabUI::objActive)
        .Add("categoryNameText", &ShopCategoryTabUI::categoryNameText);
}

void ShopCategoryTabUI::SetData(const RecordPtr<ShopTabData>& tab) {
    if (!tab) return;
    shopTabData = tab;
    categoryNameText->SetText(tab->name);
}

void ShopCategoryTabUI::SetActive(bool active) {
    objActive->SetActive(active);
    // Switching off reports nothing. SetData must come first for a backend tab, as the callback
    // receives the stored record, null for the featured tab.
    if (active && OnTabClick) OnTabClick(shopTabData, GetNode()->name);
}
