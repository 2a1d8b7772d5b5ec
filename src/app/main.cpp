// The game: reads its flags, claims the data folder, starts the local server unless told of others, and opens the
// window.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/BuildSettings.h"
#include "app/Game.h"
#include "engine/net/Http.h"
#include "engine/platform/FailureMessage.h"
#include "engine/platform/Files.h"
#include "engine/platform/InstanceLink.h"
#include "engine/platform/Window.h"
#include "server/LocalServer.h"

namespace {

// The prefix a link argument must start with; the check in DescribeFlags compares against it
// before anything is sent.
constexpr std::string_view kLinkScheme = "lumbrixdawnway:";

/// The local server could not start on the player's data: the player must learn why, and not only on a terminal.
class ServerRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The defaults hold when a flag is not given: the per-user data folder, and whatever addresses the
// build settings carry. An empty link means an ordinary start.
struct Flags {
    std::string dataFolder = Engine::Files::InUserDataHome("lumbrixdawnway");
    std::string apiUrl{BuildSettings::ApiUrl()};
    std::string identityUrl{BuildSettings::IdentityUrl()};
    std::string link;
};

void DescribeFlags(CLI::App& parser, Flags& flags) {
    parser.set_version_flag("--version", std::string(BuildSettings::Version()));
    parser.add_option("--data-dir", flags.dataFolder, "Where the player's data is kept")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_option("--api-url", flags.apiUrl, "The game's backend, in place of the built-in one")->type_name("URL");
    parser.add_option("--identity-url", flags.identityUrl, "The identity service; goes with --api-url")
        ->type_name("URL");
    parser.add_option("link", flags.link, "A lumbrixdawnway:// link to hand to the running game")
        ->check([](const std::string& link) {
            return link.starts_with(kLinkScheme) ? "" : "not a lumbrixdawnway:// link";
        });
}

/// Nothing when the game is to run its own server.
std::optional<ServiceAddresses> RemoteAddresses(const Flags& flags) {
    // Three cases: both empty means the local server, exactly one is an error, and both set go on
    // to the checks below.
    if (flags.apiUrl.empty() && flags.identityUrl.empty()) return std::nullopt;
    if (flags.apiUrl.empty() || flags.identityUrl.empty()) {
        throw std::runtime_error("--api-url and --identity-url go together: give both or neither");
    }
    for (const std::string& url : {flags.apiUrl, flags.identityUrl}) {
        if (!Engine::Http::IsSecureAddress(url))
            throw std::runtime_error(url + " is neither HTTPS nor HTTP on loopback");
    }
    // Strips trailing slashes: for "host/api//" the last other character is at index 7, so substr
    // keeps 8 characters, "host/api".
    const auto bare = [](const std::string& url) { return url.substr(0, url.find_last_not_of('/') + 1); };
    // The API base ends in exactly one slash and the identity base in none, because the identity
    // client appends paths that begin with one.
    return ServiceAddresses{bare(flags.apiUrl) + "/", bare(flags.identityUrl)};
}

void PassLink(const Flags& flags) {
    if (!Engine::InstanceLink::Send(flags.dataFolder, {.link = flags.link})) {
        throw std::runtime_error("No game is running on " + flags.dataFolder + " to take the link");
    }
}

// Flushed at once, since stdout is usually buffered in blocks when it is not a terminal, and a
// program reading the pipe would otherwise wait for the line.
void Announce(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

// The order matters. Bad addresses fail before anything is claimed, and the data folder is claimed
// before the local server opens it, so a second game on the same folder stops here.
void Play(const Flags& flags) {
    std::optional<ServiceAddresses> addresses = RemoteAddresses(flags);
    const auto link = Engine::InstanceLink::Claim(flags.dataFolder);
    if (!link) throw std::runtime_error("The game is already running on " + flags.dataFolder);

    const std::string resources = BuildSettings::ResourceFolder();
    std::optional<Server::LocalServer> server;  // Outlives the application, which may still be talking to it.
    Engine::Application application({.version = std::string(BuildSettings::Version()),
                                     .developmentBuild = BuildSettings::IsDevelopmentBuild(),
                                     .dataFolder = flags.dataFolder,
                                     .assetFolders = {resources + "/assets", resources + "/baked"},
                                     .usesDevices = true});
    // Locals are destroyed in reverse order: the window goes first, then the application, the
    // server and last the claim on the folder, which therefore covers the whole run.
    Engine::Window window(application, *link);
    window.SetIcon("App/Icon");
    std::string startNotice;
    if (!addresses) {
        try {
            server.emplace(Server::Options{
                .dataFolder = flags.dataFolder, .contentFolder = resources + "/data", .announce = &Announce});
        } catch (const std::exception& error) {
            // Rethrown under its own type so that main can tell this failure from the others and
            // show it in a dialog as well as on stderr.
            throw ServerRefusal(error.what());
        }
        addresses = {server->ApiUrl(), server->IdentityUrl()};
        startNotice = server->StartNotice();
    }
    StartGame(application, *addresses, kBootScene, std::move(startNotice));
    window.Run();
}

}  // namespace

// The try block is the function's whole body, so everything in Play is destroyed before a handler
// runs. ServerRefusal is caught first because the std::exception handler would match it too.
int main(int argc, char** argv) try {
    Flags flags;
    CLI::App parser("Lumbrix Dawnway, a 3D action game.", "dawnway");
    DescribeFlags(parser, flags);
    // The macro returns from main by itself on a parse error, and also for --help and --version,
    // so the line after it runs only with accepted flags.
    CLI11_PARSE(parser, argc, argv);
    // With a link this process only hands it to the running game and exits; it opens no window and
    // claims no folder.
    flags.link.empty() ? Play(flags) : PassLink(flags);
    return EXIT_SUCCESS;
} catch (const ServerRefusal& error) {
    // By now the window is gone.
    std::fprintf(stderr, "dawnway: %s\n", error.what());
    std::string reason = error.what();
    // Ends the reason as a sentence: "disk is full" gains a full stop, and a text that has one is
    // left alone.
    if (!reason.ends_with('.')) reason += '.';
    Engine::ShowFailureMessage("Lumbrix Dawnway cannot start", "The game cannot start.\n\n" + reason);
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "dawnway: %s\n", error.what());
    return EXIT_FAILURE;
}
