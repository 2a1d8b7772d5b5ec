/*
 * Drives a real LocalServer over HTTP on behalf of the tests. The client's calls run through
 * Client::Send into Fetch, which opens a connection of its own per request and hands back an
 * Answer; Data and Refusal then check the reply's envelope and unwrap it. The fixture fills the
 * options with its folder, clock and announcement sink once, and Restart builds servers from them,
 * so state carries over between servers only through the folder.
 */
#include "ServerTest.h"

#include <httplib.h>

#include <latch>
#include <thread>

#include "server/common/Files.h"

namespace Server {

// The expectations record a failure but do not stop, so a reply without "data" then throws at the
// last line, and an empty one already throws while parsing.
Json Answer::Data() const {
    const Json body = Body();
    EXPECT_EQ(status, 200) << text;
    EXPECT_TRUE(body.at("statusCode") == 200 && body.at("success") == true && !body.contains("error")) << text;
    return body.at("data");
}

std::string Answer::Refusal() const {
    const Json body = Body();
    EXPECT_EQ(body.at("statusCode"), status);
    EXPECT_NE(body.at("message"), "");
    return std::to_string(status) + " " + body.value("error", "");
}

Answer Fetch(const std::string& method, const std::string& url, const std::string& body, const std::string& bearer) {
    const auto pathStart = url.find('/', std::string_view("http://").size());
    httplib::Client client(url.substr(0, pathStart));
    // Routes are sent as written. The tests escape them themselves, and a "%20" must not be
    // escaped again.
    client.set_url_encode(false);
    client.set_read_timeout(60);
    httplib::Request request;
    request.method = method;
    request.path = url.substr(pathStart);
    request.body = body;
    request.set_header("Content-Type", "application/json");
    if (!bearer.empty()) request.set_header("Authorization", "Bearer " + bearer);
    const auto reply = client.send(request);
    if (!reply) return {};
    return {reply->status, reply->body, reply->get_header_value("Content-Type")};
}

Client Client::With(const Answer& signIn) const {
    const Json session = signIn.Data();
    return {apiUrl, session.at("accessToken"), session.at("refreshToken")};
}

Client Client::SignInAsGuest(char device) const {
    return With(Send("POST", "auth/guest", {{"guestSecret", std::string(43, device)}}));
}

Answer Client::Send(const std::string& method, const std::string& route, const Json& body) const {
    return Fetch(method, apiUrl + route, body.is_null() ? "" : body.dump(), token);
}

Answer Client::TryStart(int stage, bool isEndless, int difficulty) const {
    return Send("POST", "battles/sessions",
                {{"mapId", stage}, {"difficultyLevel", difficulty}, {"isEndlessMode", isEndless}});
}

std::string Client::Start(int stage, bool isEndless) const {
    return "battles/sessions/" + TryStart(stage, isEndless).Data().at("sessionId").get<std::string>();
}

Answer Client::Buy(const Json& package) const {
    const bool isCash = package.at("currencyType") == "usd";
    return Send("POST", isCash ? "commerce/payments/purchase-with-usd" : "shop-packages/purchase",
                {{"shopPackageId", package.at("id")}});
}

Json Report(int kills, int core, int seconds, bool bossDefeated, int waves) {
    return {{"killCount", kills},
            {"survivalTime", seconds},
            {"status", "completed"},
            {"bossDefeated", bossDefeated},
            {"rewardItems", Json::array({{{"itemId", "1"}, {"amount", core}}})},
            {"waveTotal", waves}};
}

std::map<int, int> Race(const std::function<Answer()>& request) {
    std::vector<int> statuses(32);
    // No request leaves before all 32 threads have arrived, so they overlap as much as possible.
    // `request` must therefore bear being called from many threads.
    std::latch ready(std::ssize(statuses));
    std::vector<std::jthread> racers;
    racers.reserve(statuses.size());
    for (int& status : statuses) {
        racers.emplace_back([&] {
            ready.arrive_and_wait();
            status = request().status;
        });
    }
    // Destroying a jthread joins it, so every status is written before the counting starts. Until
    // then each thread writes only its own element, which needs no lock.
    racers.clear();
    std::map<int, int> counts;
    for (const int status : statuses) ++counts[status];
    return counts;
}

ServerTest::ServerTest() {
    options.dataFolder = folder;
    options.clock = [this] { return UtcTime(std::chrono::milliseconds(millis)); };
    options.announce = [this](const std::string& line) {
        const std::scoped_lock lock(announcedMutex);
        announced += line + "\n";
    };
    Restart();
}

ServerTest::~ServerTest() {
    // The clock and announce callbacks use millis, announcedMutex and announced, which are
    // declared after `server` and so would be destroyed before it. Stopping the server here keeps
    // them alive for as long as it may call back.
    server.reset();
}

void ServerTest::Restart() {
    // The old server must let go of the folder first; the assignment alone would build the new one
    // while the old still runs.
    server.reset();
    server = std::make_unique<LocalServer>(options);
}

std::string ServerTest::DatabaseBytes() const {
    std::string bytes;
    // Takes in every regular file directly in the folder, copies and logs included, and skips
    // folders. The order is the directory's own, so compare results only while the set of files
    // should stay the same.
    for (const auto& file : std::filesystem::directory_iterator(folder / "server")) {
        if (file.is_regular_file()) bytes += ReadFile(file);
    }
    return bytes;
}

std::string ServerTest::Announced() {
    const std::scoped_lock lock(announcedMutex);
    return announced;
}

}  // namespace Server
