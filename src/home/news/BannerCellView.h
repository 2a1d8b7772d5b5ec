/// One banner of the carousel. Tapping any banner opens all the news, from the first item.
#pragma once

#include "backend/records/RecordPtr.h"
#include "engine/scene/Component.h"

struct NewsData;
namespace Engine {
class Label;
}

namespace Tovrin {

class ImageLazyLoader;
class UIButtonBase;

class BannerCellView : public Engine::Component {
public:
    static void Describe(Engine::Fields<BannerCellView>& fields);

    void SetData(RecordPtr<NewsData> value);
    /// Selects its button, for the keys' and the pad's focus.
    void Focus();

    void OnCreated() override;

private:
    void OnClick();

    Engine::Ref<ImageLazyLoader> imageLazyLoader;
    Engine::Ref<UIButtonBase> button;
    Engine::Ref<Engine::Label> titleText;
    RecordPtr<NewsData> data;
};

}  // namespace Tovrin
