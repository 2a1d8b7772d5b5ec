/*
 * Initialize binds the buttons, waits for the configuration and game data, and fills in the
 * player's tag. Each Show then loads the news before the base class shows the screen: the reply is
 * stored, sorted and handed to the banners and counters. Two message listeners keep the tag and
 * the unread count current between loads.
 */
#include "home/HomeScreen.h"

#include <algorithm>

#include "backend/records/NewsRecords.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/dispatcher/MessageDispatcher.h"
#include "framework/dispatcher/MessageIds.h"
#include "framework/services/AddressableService.h"
#include "framework/services/Survive.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "home/HomeServices.h"
#include "home/news/BannerScroller.h"
#include "home/news/NewsDates.h"

ENGINE_COMPONENT(Orbisvale::UI::Screen::HomeScreen);

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin::Dispatcher;

namespace Orbisvale::UI::Screen {

void HomeScreen::Describe(Fields<HomeScreen>& fields) {
    fields.Add("btnStartGame", &HomeScreen::btnStartGame)
        .Add("btnTutorial", &HomeScreen::btnTutorial)
        .Add("btnHero", &HomeScreen::btnHero)
        .Add("btnShop", &HomeScreen::btnShop)
        .Add("btnSettings", &HomeScreen::btnSettings)
        .Add("btnChangeName", &HomeScreen::btnChangeName)
        .Add("usernameText", &HomeScreen::usernameText)
        .Add("newsRoot", &HomeScreen::newsRoot)
        .Add("newsUnreadCountText", &HomeScreen::newsUnreadCountText)
        .Add("newsCountText", &HomeScreen::newsCountText)
        .Add("bannerScroller", &HomeScreen::bannerScroller);
}

void HomeScreen::OnCreated() {
    MessageDispatcher::AddListener(MessageIds::kUsernameUpdated, {this, &HomeScreen::OnUsernameUpdated});
    MessageDispatcher::AddListener(MessageIds::kNewsRead, {this, &HomeScreen::OnUserReadNews});
}

// Undoes both registrations of OnCreated with the same pairs, then lets the base class finish.
void HomeScreen::OnScreenDestroyed() {
    MessageDispatcher::RemoveListener(MessageIds::kUsernameUpdated, {this, &HomeScreen::OnUsernameUpdated});
    MessageDispatcher::RemoveListener(MessageIds::kNewsRead, {this, &HomeScreen::OnUserReadNews});
    UIScreenBase::OnScreenDestroyed();
}

Task<> HomeScreen::Initialize(std::shared_ptr<IViewModelBase> vm) {
    BindButtons();
    uiService = co_await UIService::Get();
    co_await Config().InitializeAsync();
    co_await GameData().InitializeAsync();
    // Reads UserData, so it has to follow the game data's initialization. Later changes arrive
    // through the message.
    OnUsernameUpdated();
    co_await UIScreenBase::Initialize(std::move(vm));
}

Task<> HomeScreen::Show() {
    co_await Tovrin::Survive(LoadNews());
    co_await UIScreenBase::Show();
}

Task<> HomeScreen::LoadNews() {
    // Lives in the coroutine's frame, so it is held across every await and let go on any way out,
    // early returns included.
    const Tovrin::Loading::Hold overlay;
    const auto reply = co_await UnlessUnreadable(Api().GetAsync<ListNewsResponse>(APIDefines::NEWS_API));
    // Without usable data, the stored news and the labels stay as they were.
    if (!reply || !reply->data) co_return;

    GameData().NewsDatas = reply->data;
    // Ascending, so the lowest priority number comes first. The sort is not stable: items of equal
    // priority may come in any order.
    std::ranges::sort(*reply->data, {}, [](const auto& item) { return item->priority; });
    // An empty list hides the news area, yet ShowNews still runs and sets both counters to 0.
    newsRoot->SetActive(!reply->data->empty());
    // The banners' pictures load through it.
    co_await Tovrin::ServiceLocator::GetSceneServiceAsync<Tovrin::AddressableService>();
    ShowNews(*reply->data);
}

void HomeScreen::ShowNews(const RecordList<NewsData>& news) {
    bannerScroller->Reload(news);
    newsUnreadCount = static_cast<int>(std::ranges::count_if(news, [](const auto& item) { return item->isUnread; }));
    ShowUnreadCount();
    newsCountText->SetText(std::to_string(news.size()));

    const auto isDue = [](const auto& item) { return NewsDates::IsDueAgain(item->lastReadDate); };
    // One due item is enough. The popup is not awaited, so the screen's own Show goes on without
    // waiting for it to close.
    if (std::ranges::any_of(news, isDue)) UIService::ShowNewsPopup().Forget();
}

void HomeScreen::ShowUnreadCount() {
    newsUnreadCountText->SetText(std::to_string(std::max(newsUnreadCount, 0)));
}

void HomeScreen::OnUsernameUpdated() {
    const auto& user = GameData().UserData;
    // Code 1234 and name Ana give "#1234 Ana".
    usernameText->SetText(fmt::format("#{} {}", user->code, user->username));
}

// Counts down locally instead of asking the server again; the next successful load sets the count
// afresh.
void HomeScreen::OnUserReadNews() {
    --newsUnreadCount;
    ShowUnreadCount();
}

}  // namespace Orbisvale::UI::Screen
