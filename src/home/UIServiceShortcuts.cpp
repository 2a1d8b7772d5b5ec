/// The operations of `UIService` that open home screens, defined here so that the framework need not know them.
#include "backend/records/NewsRecords.h"
#include "engine/tasks/Wait.h"
#include "framework/ui/UIService.h"
#include "home/HomeScreen.h"
#include "home/HomeServices.h"
#include "home/news/NewsDetailPopup.h"
#include "home/worldmap/WorldmapScreen.h"

using namespace Engine;

namespace {

constexpr int kFramesBetweenNews = 2;

}  // namespace

// The screen's own task is let go and a finished one is returned, so awaiting this does not wait
// for the home screen, and a failure while it opens does not reach the caller.
Task<> UIService::ShowHomeScreen() {
    ShowScreen<Orbisvale::UI::Screen::HomeScreen>().Forget();
    return Task<>::Done();
}

Task<> UIService::ShowWorldmapScreen() {
    ShowScreen<WorldmapScreen>().Forget();
    return Task<>::Done();
}

Task<> UIService::ShowNewsPopup() {
    const auto news = HomeServices::GameData().NewsDatas;
    if (!news) co_return;
    for (const RecordPtr<NewsData>& item : RecordList<NewsData>(*news)) {
        const auto popup = co_await CreatePopup<NewsDetailPopup>();
        co_await popup->SetData(item, {});
        co_await popup->Show();
        // One item is dealt with at a time: the next popup is created only after the previous
        // `Show` has finished and two more frames have passed. The last item is followed by the
        // same wait.
        co_await Wait::Frames(kFramesBetweenNews);
    }
}
