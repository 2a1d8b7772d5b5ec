/// One package in the shop's list: its picture, its price and a button to buy it.
#pragma once

#include <functional>

#include "backend/records/ShopRecords.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

class ShopItemUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<ShopItemUI>& fields);

    /// Without a package the cell hides.
    void SetData(const RecordPtr<ShopPackageData>& packageData);

    void OnEnabled() override;

    std::function<void(const RecordPtr<ShopPackageData>&)> OnClickBuyCallback;

private:
    void ShowFirstPurchaseBonus(int bonus);
    void OnBuyClicked();

    Engine::Ref<Tovrin::UIButtonBase> buyButton;
    Engine::Ref<Engine::Label> itemNameText;
    Engine::Ref<Engine::Label> priceText;
    // These four are optional.
    Engine::Ref<Engine::Node> featuredObj;
    Engine::Ref<Tovrin::ImageLazyLoader> itemImageLoader;
    Engine::Ref<Engine::Label> bonusText;
    Engine::Ref<Engine::Node> bonusGroupObj;

    RecordPtr<ShopPackageData> shopPackage;
};
