/*
 * Puts a news record's title on screen at once and returns the picture's loading task, so the
 * caller decides whether to wait for it.
 */
#include "home/news/NewsBannerUI.h"

#include "backend/records/NewsRecords.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/ImageLazyLoader.h"

ENGINE_COMPONENT(NewsBannerUI);

void NewsBannerUI::Describe(Engine::Fields<NewsBannerUI>& fields) {
    fields.Add("imageLazyLoader", &NewsBannerUI::imageLazyLoader).Add("titleText", &NewsBannerUI::titleText);
}

Engine::Task<> NewsBannerUI::Initialize(RecordPtr<NewsData> data) {
    // `data` is moved from here, hence the reads through the member.
    newsData = std::move(data);
    titleText->SetText(newsData->title);
    return imageLazyLoader->Load(newsData->thumbnailHorizontal, Tovrin::ImageLazyLoader::LoadType::External);
}
