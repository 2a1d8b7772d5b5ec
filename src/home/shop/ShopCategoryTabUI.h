/// One tab of the shop: one of the backend's, or without any, the featured tab.
#pragma once

#include <functional>
#include <string>

#include "backend/records/ShopRecords.h"
#include "framework/ui/tabs/TabBase.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

class ShopCategoryTabUI : public Tovrin::TabBase {
public:
    static void Describe(Engine::Fields<ShopCategoryTabUI>& fields);

    /// Without a tab nothing changes.
    void SetData(const RecordPtr<ShopTabData>& tab);
    std::string GetTabCode() const { return shopTabData ? shopTabData->tabCode : "recommended"; }
    void SetActive(bool active) override;

    /// Given the tab and the node's name whenever it is switched on.
    std::function<void(const RecordPtr<ShopTabData>&, const std::string&)> OnTabClick;

private:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Node> objActive;
    Engine::Ref<Engine::Label> categoryNameText;
    RecordPtr<ShopTabData> shopTabData;
};
