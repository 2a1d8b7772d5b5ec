/// A plain news cell: the title and the wide picture. No screen uses it; the carousel has `BannerCellView`.
#pragma once

#include "backend/records/RecordPtr.h"
#include "engine/scene/Component.h"

struct NewsData;
namespace Engine {
class Label;
}
namespace Tovrin {
class ImageLazyLoader;
}

class NewsBannerUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<NewsBannerUI>& fields);

    /// Done when the picture has loaded.
    Engine::Task<> Initialize(RecordPtr<NewsData> data);

private:
    Engine::Ref<Tovrin::ImageLazyLoader> imageLazyLoader;
    Engine::Ref<Engine::Label> titleText;
    RecordPtr<NewsData> newsData;
};
