/*
 * Checks how news reaches the player: dates put into local time, popups that open by themselves on
 * the home screen, the banner carousel and a single banner cell. Apart from the date test, each
 * one begins as a guest who has accepted both consent pages. `EnterHomeWith` scripts the news and
 * opens the home screen again, which is what fetches it. Whether an item is due depends on its
 * read date against the game's clock, so the tests move that clock and not the real one.
 */
#include <cstdlib>
#include <ctime>

#include "engine/core/ScopeGuard.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScroller.h"
#include "engine/ui/Rect.h"
#include "framework/dispatcher/MessageIds.h"
#include "framework/dispatcher/MessageSender.h"
#include "home/HomeSceneTest.h"
#include "home/news/BannerCellView.h"
#include "home/news/NewsBannerUI.h"
#include "home/news/NewsDates.h"
#include "home/news/NewsDetailPopup.h"
#include "home/news/PageDot.h"

using namespace Engine;
using namespace testing;

namespace {

class News : public HomeSceneTest {
protected:
    News() {
        for (const char* target : {"Play as guest", "Accept", "Accept"}) Tap(target);
    }

    /// Read today, unless `changes` say otherwise.
    Data Item(int id, const Data& changes = Data::object()) const {
        Data item{{"id", id},
                  {"priority", id},
                  {"title", fmt::format("Item {}", id)},
                  {"content", fmt::format("<p>Body {}</p>", id)},
                  {"startDate", "2024-06-20"},
                  {"lastReadDate", FormatIso8601(game.UtcNow())}};
        // Replaces whole top-level keys and adds new ones, such as `isUnread`.
        item.update(changes);
        return item;
    }

    // The reply has to be in place before the screen opens, as opening it sends the request.
    void EnterHomeWith(const std::vector<Data>& items) {
        Reply("GET", "news", items);
        game.Await(UIService::ShowHomeScreen());
        walk.Settle();
    }

    static int Banner() { return Scenes::FindFirst<LoopScroller>()->CurrentIndex(); }
};

TEST(NewsDates, OnlyADateWithAZoneMovesToLocalTime) {
    const char* before = std::getenv("TZ");
    // The value is copied into the guard, since the pointer from `getenv` may not outlive the
    // `setenv` below. An unset variable is unset again, not left empty.
    const ScopeGuard restore([zone = before ? std::optional<std::string>(before) : std::nullopt] {
        zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
        tzset();
    });
    // POSIX counts westward, so this is eight hours behind UTC. The C library takes it up with
    // `tzset`.
    setenv("TZ", "WEST8", 1);
    tzset();

    // 01:00Z on the 20th is 17:00 on the 19th here, and 23:00 at -10:00 is 09:00Z on the 21st, or
    // 01:00 local time. Without a zone the day stays as written.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-06-20", "20"},        {"2024-06-20T01:00:00", "20"},       {"2024-06-20T01:00:00Z", "19"},
        {"yesterday", "unreadable"}, {"2024-06-20T23:00:00-10:00", "21"}, {"", "unreadable"},
    };
    for (const auto& [date, day] : cases) EXPECT_EQ(NewsDates::Format(date, "%d").value_or("unreadable"), day) << date;
}

TEST_F(News, OneDueItemOpensAllOfThemInOrderOfPriority) {
    const Data unread{{"isUnread", true}};
    // Items 3 and 1 were read today, so the unreadable read date of item 2 is what makes the
    // series open. Its unreadable start date leaves the date label empty. The unread count after
    // each popup is 1, 1, 0, as item 2 carries no unread flag.
    EnterHomeWith({Item(3, unread), Item(1, unread), Item(2, {{"lastReadDate", "never"}, {"startDate", "soon"}})});
    EXPECT_EQ(TextOf("NewsCount"), "3");
    for (const auto& [id, date, unreadCount] : {std::tuple(1, "EVENT START 20/06/2024", "1"), std::tuple(2, "", "1"),
                                                std::tuple(3, "EVENT START 20/06/2024", "0")}) {
        EXPECT_EQ(CountOf<NewsDetailPopup>(), 1);
        EXPECT_EQ(Page(), fmt::format("Body {}", id));
        EXPECT_EQ(TextOf("Date"), date);
        EXPECT_EQ(TextOf("UnreadCount"), unreadCount);
        EXPECT_THAT(Sent(fmt::format("news/{}/read", id)), SizeIs(1));
        // Both buttons lead on to the next item.
        Tap(id == 2 ? "Close" : "Continue");
    }

    Tap("Carousel");
    EXPECT_EQ(Page(), "Body 1");
    EXPECT_EQ(TextOf("UnreadCount"), "0");
    game.Await(UIService::Clear());
    walk.Settle();
    EXPECT_EQ(CountOf<NewsDetailPopup>(), 0) << "the series ends with a popup that is cleared away";
}

TEST_F(News, NothingOpensUntilTheNextDayAndHomeOpensWithoutNews) {
    // Built once, so its read date stays put while the clock moves on below.
    const Data item = Item(1);
    EnterHomeWith({item});
    EXPECT_TRUE(UIDriver::CanTap("Carousel"));
    EnterHomeWith({});
    EXPECT_FALSE(Sees("Carousel"));

    Fail("GET", "news");
    game.Await(UIService::ShowHomeScreen());
    Tap("OK");
    // The tags must be shown as typed and not be taken for markup. The label follows the message,
    // not the field.
    HomeServices::GameData().UserData->username = "<b>Ada</b>";
    Tovrin::Dispatcher::MessageSender::SendMessage(MessageIds::kUsernameUpdated);
    EXPECT_EQ(TextOf("Tag"), "#1001 <b>Ada</b>");

    // 25 hours reach the next day whatever the time is now, and the same item becomes due.
    game.SkipCalendar(25 * 3600);
    EnterHomeWith({item});
    EXPECT_EQ(Page(), "Body 1");
}

TEST_F(News, TheCarouselAdvancesWrapsAndRestsAfterADrag) {
    EnterHomeWith({Item(1), Item(2), Item(3)});
    game.Advance(1);
    EXPECT_EQ(Banner(), 1);
    // One step takes less than 4.5 seconds, and with three items index 2 is followed by 0.
    for (const int expected : {2, 0}) {
        game.Advance(4.5f);
        EXPECT_EQ(Banner(), expected);
    }
    EXPECT_EQ(CountOf<Tovrin::BannerCellView>(), 2) << "cells are recycled";

    game.Advance(3);
    // Dragging right by 0.4 of the width goes back one banner, from 0 round to 2. The 3 seconds
    // before and the 3.5 after would together exceed a step, so staying at 2 shows that the drag
    // restarts the wait.
    const Area view = Rect::Of(UIDriver::Find("Carousel"))->ScreenArea();
    ui.Drag(view.Center(), view.Center() + Vector2(view.Size().x * 0.4f, 0));
    game.Advance(3.5f);
    EXPECT_EQ(Banner(), 2);
    EXPECT_EQ(CountOf<NewsDetailPopup>(), 0) << "a drag is no tap";

    // The 2 seconds at scale 0 do not count: 3.5 and 2 would have been enough for a step. It comes
    // with the 1.5 seconds after that, at 5 in all.
    Time::SetScale(0);
    game.Advance(2);
    EXPECT_EQ(Banner(), 2);
    Time::SetScale(1);
    game.Advance(1.5f);
    EXPECT_EQ(Banner(), 0);
}

TEST_F(News, ThePlainCellWaitsForItsPictureAndTheDotDims) {
    Tap("Start");
    const auto item = HomeServices::GameData().NewsDatas->front();
    const auto cell = GameHarness::Spawn("News/PlainCell");
    const auto imageOf = [&](int child) { return cell->Child(child)->GetComponent<Image>(); };

    // Awaiting this covers the picture too, so the sprite can be checked right away. Child 0 is
    // the picture and child 1 the dot.
    game.Await(cell->GetComponent<NewsBannerUI>()->Initialize(item));
    EXPECT_EQ(cell->GetComponent<Label>()->GetText(), item->title);
    EXPECT_TRUE(imageOf(0)->GetSprite());

    cell->GetComponent<Tovrin::PageDot>()->SetHighlight(false);
    EXPECT_EQ(imageOf(1)->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
