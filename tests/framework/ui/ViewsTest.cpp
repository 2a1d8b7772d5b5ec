/*
 * Exercises the UI service from end to end: showing and replacing screens, binding them to view
 * models, opening dialogs and reporting views and errors to analytics. The probe types at the top
 * stand for screens that are slow, faulty or incomplete, and record what the framework calls on
 * them. The fixture starts analytics and fetches the service, and the tests then compare the
 * current screen, the references to old ones and the reported events. A reference turns empty once
 * its object is destroyed, which is how the tests see that something has gone.
 */
#include "analytics/core/AnalyticsCore.h"
#include "analytics/driver/Analytics.h"
#include "backend/api/ServiceAddresses.h"
#include "engine/ui/Label.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"
#include "framework/ui/UITest.h"
#include "framework/ui/YesNoDialog.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Tovrin::Loading;

namespace Probes {

// Notes the name of each property change it receives, so a test can tell a missed notification
// from a doubled one.
struct PlainScreen : UIScreenBase {
    void OnViewModelPropertyChanged(PropertyNotifier&, const PropertyChange& change) override {
        changes.emplace_back(change.PropertyName);
    }
    std::vector<std::string> changes;
};

/// Its `Show` lasts until it is told to go on, and then uses its node.
struct SlowScreen : UIScreenBase {
    Task<> Show() override {
        co_await UIScreenBase::Show();
        // The test decides when this ends. If the screen has been cleared away by then, the line
        // after it would work on a destroyed node.
        co_await goOn.GetTask();
        GetNode()->PlaceLast();
    }
    CompletionSource<> goOn;
};

struct FaultyScreen : UIScreenBase {
    // The failure comes after the screen's template has been found, unlike that of a missing
    // template.
    Task<> Initialize(std::shared_ptr<IViewModelBase>) override { throw std::runtime_error("faulty"); }
};

// HomeScreen has no template and is added to a node by hand. BareScreen has a template without the
// component and isn't registered below, and MissingScreen has neither, so the two fail at
// different points of creation.
struct HomeScreen : UIScreenBase {};
struct BareScreen : UIScreenBase {};
struct MissingScreen : UIScreenBase {};

struct CountingViewModel : ViewModelBase<ModelBase> {
    explicit CountingViewModel(std::shared_ptr<ModelBase> model) : ViewModelBase(std::move(model)) {}
    void OnShow() override { calls += "show "; }
    void OnHide() override { calls += "hide "; }
    // The base's work has to be kept, or the view model would go without its own cleanup. The text
    // has no trailing space because cleanup is expected last.
    void Cleanup() override {
        ViewModelBase::Cleanup();
        calls += "cleanup";
    }
    std::string calls;
};

}  // namespace Probes

ENGINE_COMPONENT(Probes::PlainScreen);
ENGINE_COMPONENT(Probes::SlowScreen);
ENGINE_COMPONENT(Probes::FaultyScreen);
ENGINE_COMPONENT(Probes::HomeScreen);

namespace {

using namespace Probes;
using Properties = Analytics::PropertyMap;

struct Views : UITest {
    Views()
        : UITest({{"templates/Screens/PlainScreen.json", R"({"PlainScreen": {}})"},
                  {"templates/Screens/SlowScreen.json", R"({"SlowScreen": {}})"},
                  {"templates/Screens/FaultyScreen.json", R"({"FaultyScreen": {}})"},
                  {"templates/Screens/BareScreen.json", "{}"}}) {
        Analytics::Bootstrap();
        ui = Await(UIService::Get());
    }

    Ref<UIScreenBase> Current() const { return ui->ScreenManager->GetCurrentScreen(); }

    // Keeps the order of the batch, so callers take the last entry as the newest event.
    std::vector<Properties> Reported(std::string_view eventName) {
        std::vector<Properties> found;
        for (const auto& event : Analytics::Core()->NextBatch({})) {
            if (event.EventName == eventName) found.push_back(event.Properties);
        }
        return found;
    }

    Ref<UIService> ui;
};

TEST_F(Views, ANewScreenReplacesTheCurrentOneOnceItIsShown) {
    const auto first = Await(UIService::ShowScreen<PlainScreen>());
    EXPECT_EQ(first->GetNode(), Scenes::Find("MainUI/ScreenRoot/PlainScreen"));

    const auto slow = Await(ui->ScreenManager->Create<SlowScreen>());
    // Creating a screen leaves it switched off; showing it is a separate step.
    EXPECT_FALSE(slow->GetNode()->IsSwitchedOn());
    ui->ScreenManager->ShowScreen(slow);
    Frames(2);
    // The slow screen's Show hasn't ended, so the old screen stays the current one and isn't
    // destroyed yet.
    EXPECT_EQ(Current(), first);

    slow->goOn.TrySetResult();
    ui->ScreenManager->ShowScreen(slow);
    Frame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(slow && Current() == slow) << "showing the current screen again must not hide it";
}

TEST_F(Views, AScreenClearedDuringItsShowLeavesItsSuccessorAlone) {
    Await(UIService::ShowScreen<PlainScreen>());
    // With 0 the old Show resumes in the same frame as the clearing, and with 2 it resumes after
    // two more frames have run. The successor must survive both.
    for (const int framesAfterClearing : {0, 2}) {
        const auto showing = UIService::ShowScreen<SlowScreen>();
        Frames(2);
        // The source is copied because its screen is about to be cleared. The copy still completes
        // the task that the screen's Show is waiting for.
        const CompletionSource<> goOn = Scenes::FindFirst<SlowScreen>()->goOn;

        UIService::Clear().Get();
        const auto successor = UIService::ShowScreen<PlainScreen>().Get();
        Frames(framesAfterClearing);
        goOn.TrySetResult();
        // The caller that asked for the cleared screen is still waiting and has to get its task
        // back without an exception.
        EXPECT_NO_THROW(Await(showing));
        Frame();
        EXPECT_TRUE(successor && Current() == successor) << framesAfterClearing;
    }
}

TEST_F(Views, AFailedCreationKeepsTheScreenAndLiftsTheOverlay) {
    const auto current = Await(UIService::ShowScreen<PlainScreen>());
    // Without a template, showing throws. With a template that lacks the component, Create returns
    // an empty reference instead.
    EXPECT_THROW(Await(UIService::ShowScreen<MissingScreen>()), std::runtime_error);
    EXPECT_FALSE(Await(ui->ScreenManager->Create<BareScreen>()));
    // One frame lets discarded nodes go. The single child left is the plain screen, so the failed
    // attempts leave nothing behind.
    Frame();
    EXPECT_EQ(screenRoot->ChildCount(), 1);
    EXPECT_THROW(Await(UIService::ShowScreen<FaultyScreen>()), std::runtime_error);

    // Gives the loading overlay time to fade out after the last failure.
    Advance(0.5f);
    EXPECT_EQ(Current(), current);
    EXPECT_FALSE(Loading::IsVisible());
}

TEST_F(Views, EachSceneStartsWithoutAScreenAndReportsOnlyTrackedOnes) {
    Await(UIService::ShowScreen<PlainScreen>());
    LoadScene("Views");
    EXPECT_FALSE(Current());
    // PlainScreen was shown but isn't among the tracked screens, so no view is reported for it.
    EXPECT_THAT(Reported("screen_view"), IsEmpty());

    // Only the class's name counts.
    const auto home = Node::Create("Any", Scenes::Find("MainUI/ScreenRoot"))->AddComponent<Probes::HomeScreen>();
    ui->ScreenManager->ShowScreen(home);
    EXPECT_THAT(Reported("screen_view"), ElementsAre(Properties{{"screen", "home"}}));

    LoadScene("Empty");
    EXPECT_TRUE(Logged("DialogRoot is missing under MainUI object"));
}

TEST_F(Views, AScreenFollowsOneViewModelAtATime) {
    const auto model = std::make_shared<ModelBase>();
    const auto first = std::make_shared<CountingViewModel>(model);
    const auto second = std::make_shared<CountingViewModel>(model);
    const auto screen = Await(UIService::ShowScreen<PlainScreen>(first));
    // A null view model leaves the earlier one bound, which is why Kills still arrives.
    screen->Initialize(nullptr).Get();
    model->PropertyChanged.Raise(*model, {"Kills"});
    screen->Initialize(second).Get();
    // Both view models share one model. Had the first stayed subscribed, Time would be recorded
    // twice.
    model->PropertyChanged.Raise(*model, {"Time"});
    EXPECT_THAT(screen->changes, ElementsAre("Kills", "Time"));

    screen->Hide();
    Frame();
    // The first is cleaned up when the second replaces it, without a hide. The second gets no
    // show, since the screen was already visible when it was bound.
    EXPECT_EQ(first->calls, "show cleanup");
    EXPECT_EQ(second->calls, "hide cleanup");
    EXPECT_TRUE(model->PropertyChanged.IsEmpty());
}

TEST_F(Views, ErrorDialogsAreReportedUnderACode) {
    // A code is the title in lower case, with each run of other characters turned into one
    // underscore and none left at the ends. The accented letter counts as such a character, so Ça
    // gives a. A leading digit gets e_ in front, and a title with nothing usable becomes unknown.
    const std::pair<const char*, const char*> cases[] = {{"Purchase Failed", "purchase_failed"},
                                                         {" ¡Ça va -- MAL! ", "a_va_mal"},
                                                         {"404 page", "e_404_page"},
                                                         {"?!", "unknown"},
                                                         {"", "unknown"}};
    for (const auto& [title, code] : cases) {
        Await(UIService::ShowErrorDialog("text", {}, title));
        EXPECT_EQ(Reported("client_error").back(), (Properties{{"code", code}, {"context", "dialog"}}));
    }

    // The request is reported relative to this base address, and its numeric part is replaced:
    // battles/sessions/7 becomes battles/sessions/{id}. That way requests for different sessions
    // share one name.
    Shared<ServiceAddresses>().api = "https://game.example/v1/";
    const auto request = ErrorRequest::For("https://game.example/v1/battles/sessions/7", 502);
    // A code that is passed in takes precedence over one made from the title.
    Await(UIService::ShowLargeErrorDialog("text", {}, "Error", "OK", "server_down", request));
    // A notification isn't an error, so the newest report must still be the one from the dialog
    // before it.
    Await(UIService::ShowNotificationDialog("not an error"));
    EXPECT_EQ(
        Reported("client_error").back(),
        (Properties{
            {"code", "server_down"}, {"context", "dialog"}, {"request", "battles/sessions/{id}"}, {"status", 502}}));
}

TEST_F(Views, ADialogBlocksWhatIsBeneathUntilItIsClosed) {
    int taps = 0, closes = 0;
    const auto button = AddCornerButton([&] { ++taps; });
    Await(UIService::ShowErrorDialog("No <b>connection</b>.", [&] { ++closes; }, "Oops", "Retry"));
    Advance(0.5f);
    // The markup is still in the text, as the driver returns what the label was given and not what
    // is drawn.
    EXPECT_THAT(player.Texts(), ElementsAre("Oops", "No <b>connection</b>.", "Retry"));
    TapOver(button);
    EXPECT_EQ(taps, 0);

    player.Tap("Retry");
    TapOver(button);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(Views, AQuestionIsAnsweredByEitherButtonOrByEscape) {
    // Returns the unanswered task once the dialog has had half a second to open. Awaiting it here
    // would block, because the answer comes from the test's next input.
    const auto ask = [&](YesNoQuestion question) {
        const Task<bool> answer = UIService::Ask(std::move(question));
        Advance(0.5f);
        return answer;
    };
    const auto lower = ask({.title = "Buy?", .content = "It costs.", .yes = "Confirm", .no = "Cancel"});
    const auto upper = ask({.title = "Sure?", .content = "Really."});
    // Escape goes to the dialog on top and answers it with no, leaving the one beneath open.
    player.Key(EKey::Escape);
    EXPECT_FALSE(upper.Get());
    EXPECT_FALSE(lower.IsDone()) << "one press closes one thing";
    player.Tap("Confirm");
    EXPECT_TRUE(lower.Get());

    // No labels are given, so the tap below relies on the default one, No.
    const auto last = ask({.title = "Again?", .content = ""});
    player.Tap("No");
    EXPECT_FALSE(last.Get());
    EXPECT_THAT(player.Texts(), IsEmpty());
}

TEST_F(Views, AQuestionThatIsClearedAwayFreesItsAsker) {
    const auto asker = []() -> Task<> {
        // The hold lives in the coroutine, so the overlay stays up for as long as the coroutine
        // exists.
        const Loading::Hold overlay;
        co_await UIService::Ask({.title = "Sure?", .content = "Really."});
        ADD_FAILURE() << "there was no answer";
    };
    asker().Forget();
    Advance(0.5f);
    ASSERT_TRUE(Loading::IsVisible());

    // The question goes without an answer, so the asker must not resume. It has to be destroyed
    // instead, which releases its hold; if it were left suspended, the overlay would stay up for
    // good.
    Await(UIService::Clear());
    Advance(0.5f);
    EXPECT_FALSE(Loading::IsVisible());
}

}  // namespace
