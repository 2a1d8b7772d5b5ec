/*
 * Shows one news record as a carousel banner and opens the news popup on a tap, without passing on
 * which banner was tapped.
 */
#include "home/news/BannerCellView.h"

#include "backend/records/NewsRecords.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"

ENGINE_COMPONENT(Tovrin::BannerCellView);

namespace Tovrin {

void BannerCellView::Describe(Engine::Fields<BannerCellView>& fields) {
    fields.Add("imageLazyLoader", &BannerCellView::imageLazyLoader)
        .Add("button", &BannerCellView::button)
        .Add("titleText", &BannerCellView::titleText);
}

void BannerCellView::OnCreated() {
    button->Bind(this, &BannerCellView::OnClick);
}

void BannerCellView::SetData(RecordPtr<NewsData> value) {
    // `value` is moved from here, so the title and picture below are read through the member,
    // which also keeps the record with the cell.
    data = std::move(value);
    titleText->SetText(data->title);
    imageLazyLoader->Load(data->thumbnailHorizontal, ImageLazyLoader::LoadType::External).Forget();
}

void BannerCellView::Focus() {
    button->Select();
}

void BannerCellView::OnClick() {
    UIService::ShowNewsPopup().Forget();
}

}  // namespace Tovrin
