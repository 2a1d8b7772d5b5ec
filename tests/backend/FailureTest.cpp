/*
 * Provokes failed requests and checks what the player sees, what analytics records and what
 * happens to the session. The two tables feed parameterised tests: a row scripts one bad reply to
 * a request for heroes/7, and the test then reads the dialog, the queued "client_error" events,
 * the loading overlay and the sign-in state. The remaining tests cover callers that handle errors
 * themselves, the code that signs out at once, and an outage while a session is being renewed.
 * They all start signed in as a guest, so a lost session shows up as a change.
 */
#include <nlohmann/json.hpp>

#include "BackendTest.h"
#include "analytics/core/AnalyticsCore.h"
#include "analytics/driver/Analytics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIDialogBase.h"
#include "home/auth/AuthenticationScreen.h"

namespace {

using Engine::Scenes::FindFirst;
using nlohmann::json;
using Tovrin::Loading;

class FailureTest : public BackendTest {
protected:
    void SetUp() override { game.SignInAsGuest(); }

    /// Null when none has come up by the time that everything has settled.
    Engine::Ref<UIDialogBase> Dialog() {
        game.Advance(0.5f);
        return FindFirst<UIDialogBase>();
    }

    static Texts TextsOf(const UIDialogBase& dialog) {
        Texts texts;
        // The button's caption is a label too, which is why the expected texts include "OK".
        for (const auto& label : dialog.GetNode()->FindComponentsBelow<Engine::Label>()) {
            texts.push_back(label->GetText());
        }
        return texts;
    }

    void Close(const UIDialogBase& dialog) {
        // Submits the first button found below the dialog, then gives the close and its
        // consequences time to finish.
        dialog.GetNode()->FindComponentBelow<Engine::Button>()->OnSubmit();
        game.Advance(0.5f);
    }

    /// The properties of each "client_error" in the queue.
    static json Reports() {
        json reports = json::array();
        // The queue is read from its saved form, so the reports need not have been sent.
        const json file = json::parse(Analytics::Core()->SaveToJson());
        for (const json& event : file["events"]) {
            if (event["event_name"] == "client_error") reports.push_back(event["properties"]);
        }
        return reports;
    }
};

enum class EOnClose { Nothing, SignOut, Quit };

// What a failure should look like: the code that analytics gets, the dialog's texts and size, and
// the effect of closing it. The defaults describe an ordinary error, so a plain one needs just
// code and text.
struct Shown {
    std::string code;
    std::string text;
    std::string title = "Error";
    bool large = false;
    EOnClose onClose = EOnClose::Nothing;
};

// One row of the table. A positive status is a real HTTP reply, 0 a dropped connection, and the
// negative values are the two constants below.
struct Failure {
    std::string name;
    int status;
    std::string body;
    Shown shown;
    // True for ordinary errors that arrive in the body of a successful HTTP reply: these leave the
    // loading overlay up, while the other failures take it down.
    bool overlayStays = false;
};

// Also supplies the test's name through PrintToStringParamName, so names must be unique and
// consist of letters, digits or underscores.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

// Negative, so that neither can be mistaken for an HTTP status or for the 0 of a dropped
// connection.
constexpr int kStalls = -1;
constexpr int kRefused = -2;

// The default text is expected when the reply has no message of its own: an empty body, HTML or a
// null message.
Shown SessionLost(std::string text = "This account has logged into another device. Please login again.") {
    return {"session_lost", std::move(text), "Error", true, EOnClose::SignOut};
}
const Shown kBanned{"account_banned", "Your account has been banned. \nPlease contact Support Team for more details.",
                    "Account Banned", false, EOnClose::Quit};
// The text is fixed: Http502 sends "Upstream", and the player still reads this one. The banned and
// timeout texts replace the server's message in the same way.
const Shown kUnavailable{"server_unavailable", "Cannot connect to server. Please try again later.", "Error", true};
const Shown kTimeout{"request_timeout", "Request timeout"};
const Shown kNothingToSay{"api_error", "Something went wrong. Please try again in a moment."};
const Shown kUnreachable{"network_unreachable",
                         "Unable to connect to the server. \nPlease check your network connection and try again.",
                         "Network Error"};

// The HTTP status is judged before the body's statusCode: Http500 carries 401 inside and still
// ends as a plain api_error. Within a 200 the body decides, but 504 means a timeout only as an
// HTTP status; in the body it is an ordinary error. A 500 without a JSON message shows the status
// line, followed by the body unless that is blank.
const Failure kFailures[] = {
    {"Refused", kRefused, "", kUnreachable},
    {"Dropped", 0, "", kUnreachable},
    {"TimeOut", kStalls, "", kTimeout},
    {"Http401", 401, R"({"message":"Signed in elsewhere"})", SessionLost("Signed in elsewhere")},
    {"Http401Empty", 401, "", SessionLost()},
    {"Http401Html", 401, "<html>", SessionLost()},
    {"Http403", 403, R"({"message":"Not yours"})", kBanned},
    {"Http500", 500, R"({"statusCode":401,"message":"Broken"})", {"api_error", "Broken"}},
    {"Http500Empty", 500, " ", {"request_failed", "HTTP/1.1 500 Internal Server Error"}},
    {"Http500Html", 500, "<b>Oops", {"request_failed", "HTTP/1.1 500 Internal Server Error\n<b>Oops"}},
    {"Http502", 502, R"({"message":"Upstream"})", kUnavailable},
    {"Http504", 504, R"({"message":"Slow"})", kTimeout},
    {"Body401", 200, R"({"statusCode":401,"message":"Expired"})", SessionLost("Expired")},
    {"Body401Bare", 200, R"({"statusCode":401,"message":null})", SessionLost()},
    {"Body403", 200, R"({"statusCode":403})", kBanned},
    {"Body502", 200, R"({"statusCode":502})", kUnavailable},
    {"Body504", 200, R"({"statusCode":504,"message":"Slow"})", {"api_error", "Slow"}, true},
    {"Body504Bare", 200, R"({"statusCode":504,"message":""})", kNothingToSay, true},
    {"Body201", 201, R"({"statusCode":201,"message":"Created"})", {"api_error", "Created"}, true},
};

class FailureTableTest : public FailureTest, public testing::WithParamInterface<Failure> {
protected:
    void Provoke(const Failure& failure) {
        if (failure.status == kStalls) {
            // The delay has to outlast the client's request timeout, or the row would see an
            // ordinary reply.
            game.DelayNextReply("GET", "heroes/", 25);
        } else if (failure.status == kRefused) {
            // Points the client at a port where nothing is expected to listen. The backend then
            // records no request, hence the 0 in the count below.
            Engine::Shared<ServiceAddresses>().api = "http://127.0.0.1:1/";
        } else {
            game.Script("GET", "heroes/*", failure.status, failure.body);
        }
    }
};

TEST_P(FailureTableTest, ShowsItsDialogReportsItAndActsOnClose) {
    const auto& [name, status, body, shown, overlayStays] = GetParam();
    const std::string secret = GuestSecret();
    Provoke(GetParam());
    // Opened twice: an error that hides the overlay has to do so in spite of both.
    Loading::Open();
    Loading::Open();

    EXPECT_FALSE(game.Await(game.Api().GetAsync<BaseResponse>("heroes/7")));

    const auto dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_THAT(TextsOf(*dialog), testing::UnorderedElementsAre(shown.title, shown.text, "OK"));
    EXPECT_EQ(dialog->TypeName(), shown.large ? "LargeNotificationDialog" : "NotificationDialog");
    EXPECT_EQ(Loading::IsVisible(), overlayStays);
    EXPECT_EQ(game.TakePaths().size(), status == kRefused ? 0u : 1u) << "no retry";

    // The report names the route and not the hero: "heroes/7" becomes "heroes/{id}". A status is
    // added only if an HTTP reply came.
    json report{{"code", shown.code}, {"context", "dialog"}, {"request", "heroes/{id}"}};
    if (status > 0) report["status"] = status;
    EXPECT_EQ(Reports(), json::array({report}));

    // Showing the dialog must not end the session yet; signing out or quitting waits until it is
    // closed.
    EXPECT_TRUE(game.Accounts().IsAuthenticated());
    Close(*dialog);
    EXPECT_EQ(game.App().IsQuitRequested(), shown.onClose == EOnClose::Quit);
    EXPECT_EQ(game.Accounts().IsAuthenticated(), shown.onClose != EOnClose::SignOut);
    EXPECT_EQ(FindFirst<AuthenticationScreen>() != nullptr, shown.onClose == EOnClose::SignOut);
    // Losing the session must leave the guest's secret in place, since it is the way back to the
    // same player.
    EXPECT_EQ(GuestSecret(), secret);
}

INSTANTIATE_TEST_SUITE_P(, FailureTableTest, testing::ValuesIn(kFailures), testing::PrintToStringParamName());

/// A JSON object that some other server, or a proxy, sent in place of the backend's envelope.
struct Unenveloped {
    std::string name;
    std::string body;
    // The part of the log line that says what the reply lacks; a body that does have "success"
    // needs its own text here.
    std::string missing = "statusCode and success";
};

void PrintTo(const Unenveloped& reply, std::ostream* out) {
    *out << reply.name;
}

// These bodies are readable JSON objects, even the one after a byte order mark, so they get past
// the parser and are recognised by the fields they lack. Empty, repeated and escaped keys must not
// upset that.
const Unenveloped kUnenveloped[] = {
    {"Empty", "{}"},
    {"EmptyAfterAByteOrderMark", "\xEF\xBB\xBF{}"},
    {"Strangers", R"({"asd":"sdf", "dfg":"fgh"})"},
    {"OneStranger", R"({"asd":"sdf"})"},
    {"RepeatedKey", R"({"a":"b","a":"c"})"},
    {"RepeatedKeyAndValue", R"({"a":"b","a":"b"})"},
    {"EmptyKey", R"({"":0})"},
    {"EscapedNulInKey", R"({"foo\u0000bar": 42})"},
    {"ExtremeNumbers", R"({ "min": -1.0e+28, "max": 1.0e+28 })"},
    {"NestedLongTexts",
     R"({"x":[{"id": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}], "id": "xxxxxxxxxxxxxxxxxxxxxxxx"})"},
    {"EmptyList", R"({"a":[]})"},
    {"Cyrillic", R"({"title":"\u041f\u043e\u043b\u0442\u043e\u0440\u0430"})"},
    {"Lines", "{\n\"a\": \"b\"\n}"},
    {"SuccessAlone", R"({"success":true,"data":null})", "statusCode"},
};

class UnenvelopedTest : public FailureTest, public testing::WithParamInterface<Unenveloped> {};

TEST_P(UnenvelopedTest, SaysSomethingWentWrongAndLogsWhatTheReplyLacks) {
    game.Script("GET", "heroes/*", 200, GetParam().body);
    EXPECT_FALSE(game.Await(game.Api().GetAsync<BaseResponse>("heroes/7")));

    const auto dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_THAT(TextsOf(*dialog), testing::UnorderedElementsAre("Error", kNothingToSay.text, "OK"));
    // The status is that of the HTTP reply, 200, although the request counts as failed.
    const json report{{"code", "api_error"}, {"context", "dialog"}, {"request", "heroes/{id}"}, {"status", 200}};
    EXPECT_EQ(Reports(), json::array({report}));
    EXPECT_TRUE(game.Logged(fmt::format("The reply to GET {} is not the backend's: it has no {}",
                                        game.Api().AddressOf("heroes/7"), GetParam().missing)));
}

INSTANTIATE_TEST_SUITE_P(, UnenvelopedTest, testing::ValuesIn(kUnenveloped), testing::PrintToStringParamName());

TEST_F(FailureTest, AnErrorInTheEnvelopeIsNotLoggedAsAStrangersReply) {
    game.Script("GET", "heroes/*", 200, R"({"statusCode":500,"message":"Broken","success":false})");
    EXPECT_FALSE(game.Await(game.Api().GetAsync<BaseResponse>("heroes/7")));
    EXPECT_FALSE(game.Logged("is not the backend's"));
}

TEST_F(FailureTest, AnEmptyReplyIsNoneAndAnUnreadableOneFailsTheAwait) {
    // An empty body and a bare null come back as no reply, without an exception. The second loop
    // has text that is not JSON and a list where an object belongs; both throw out of the await.
    for (const auto* body : {"", "null"}) {
        game.Script("GET", "auth/me", 200, body);
        EXPECT_FALSE(game.Await(FetchProfile())) << body;
    }
    for (const auto* body : {"<html>", R"({"statusCode":200,"data":[]})"}) {
        // Lives for one round, and EXPECT_THROW catches the exception inside it. The hold is
        // therefore released each time, and the overlay must be gone at the end.
        const Loading::Hold overlay;
        game.Script("GET", "auth/me", 200, body);
        EXPECT_THROW(game.Await(FetchProfile()), Engine::JsonError) << body;
    }
    EXPECT_FALSE(Dialog());
    EXPECT_FALSE(Loading::IsVisible());
}

TEST_F(FailureTest, WithoutErrorHandlingTheCallerDecides) {
    // The two flags are tokenRequired and handleError. With the second one off, a failure brings
    // no dialog, and the overlay stays up for as long as the caller holds it.
    const auto fetch = [this] { return game.Await(game.Api().GetAsync<BaseResponse>("auth/me", true, false)); };
    const Loading::Hold overlay;

    game.Script("GET", "auth/me", 401);
    EXPECT_FALSE(fetch());
    EXPECT_TRUE(game.Logged("Error from GET " + game.Api().AddressOf("auth/me") + ": HTTP/1.1 401 Unauthorized"));

    // With error handling on, this code would sign the player out. Here the reply is handed to the
    // caller unchanged, whereas the HTTP 401 above gave none.
    game.Script("GET", "auth/me", 200, R"({"statusCode":4107})");
    EXPECT_EQ(fetch()->statusCode, 4107);

    EXPECT_FALSE(Dialog());
    EXPECT_TRUE(Loading::IsVisible());
    EXPECT_TRUE(game.Accounts().IsAuthenticated());
}

TEST_F(FailureTest, AHandlerCanClaimAnOrdinaryError) {
    const auto patch = [this](int status, const std::string& error) {
        game.Script("PATCH", "battles/sessions/*", status, R"({"message":"Over","error":")" + error + "\"}");
        const auto handler = [](const BaseResponse& reply) { return reply.error == "MINE"; };
        EXPECT_FALSE(game.Await(game.Api().PatchAsync<BaseResponse>("battles/sessions/s", "{}", true, true, handler)));
        return Reports().size();
    };
    // The counts add up over the three calls. The claimed 409 reports nothing (0), the unclaimed
    // one is reported (1), and 502 is reported although the handler would claim it (2), because it
    // is not an ordinary error.
    EXPECT_EQ(patch(409, "MINE"), 0u);
    EXPECT_EQ(patch(409, "OTHER"), 1u);
    EXPECT_EQ(patch(502, "MINE"), 2u);
}

TEST_F(FailureTest, Code4107SignsOutAtOnceAndErasesTheGuest) {
    game.Script("GET", "auth/me", 200, R"({"statusCode":4107,"message":"Account closed"})");
    EXPECT_FALSE(game.Await(FetchProfile()));

    const auto dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_THAT(TextsOf(*dialog), testing::Contains("Account closed"));
    // The dialog has not been closed yet, so the sign-out did not wait for it as it does after a
    // 401. The guest's secret goes too, and with it the way back to this player.
    EXPECT_TRUE(FindFirst<AuthenticationScreen>());
    EXPECT_EQ(game.Accounts().CurrentMode(), Mode::None);
    EXPECT_EQ(GuestSecret(), "");
}

TEST_F(FailureTest, AGuestComesBackToTheSamePlayerAfterAnOutageDuringRenewal) {
    const int player = PlayerId();
    // A day later the session needs renewing. With the refresh and the guest login both answering
    // 503, neither way of renewing it works.
    game.SkipCalendar(24 * 3600);
    game.Script("POST", "auth/refresh-token", 503);
    game.Script("POST", "auth/guest", 503);

    EXPECT_FALSE(game.Await(FetchProfile()));
    EXPECT_EQ(game.Backend().TakeRequests().back().bearer, "");
    ASSERT_TRUE(Dialog());
    Close(*Dialog());
    EXPECT_EQ(game.Accounts().CurrentMode(), Mode::None);
    // Closing the dialog signs out but spares the secret. After the restart it must be read back
    // from disk, and it leads to the same player id.
    EXPECT_THAT(NamesOnDisk(), testing::ElementsAre("Account.GuestSecret"));

    game.Restart();
    game.SignInAsGuest();
    EXPECT_EQ(PlayerId(), player);

    game.Accounts().SignOutSilently();
    EXPECT_EQ(GuestSecret(), "") << "a sign-out that the player asks for still erases it";
}

}  // namespace
