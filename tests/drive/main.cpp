/// dawnway-drive: the whole game without a window, steered by commands on standard input.
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/platform/Screen.h"
#include "support/game/drive/DriveSession.h"

namespace {

constexpr int kLongestSide = 8192;

// CLI11 takes an empty answer as valid and any other text as the error to show.
std::string CheckAddress(const std::string& address) {
    return Engine::Http::IsSecureAddress(address) ? "" : "must be HTTPS, or HTTP on loopback";
}

int Drive(GameOptions options, const std::vector<int>& size) {
    GameHarness game(std::move(options));
    Engine::Screen::SetSize(size[0], size[1]);
    DriveSession session(game);
    for (std::string line; std::getline(std::cin, line);) {
        // A blank line gets no answer, so the answers match the commands one to one.
        if (Engine::Text::IsBlank(line)) continue;
        // Text that is not valid UTF-8 would make dump throw, so bad bytes are replaced. std::endl
        // flushes, which lets a caller read each answer before it sends the next command.
        std::cout << session.Run(line).dump(-1, ' ', false, DriveAnswer::error_handler_t::replace) << std::endl;
    }
    // Quitting comes before the count below, so exceptions thrown on the way out still make the
    // exit code 1.
    game.App().DeliverQuit();
    return session.AnyFailed() || Engine::Log::ExceptionCount() > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    std::vector<int> size{1920, 1080};

    CLI::App app("Runs the game on a virtual clock: one command a line in, one line of JSON out.", "dawnway-drive");
    app.footer("Commands:\n" + DriveSession::Usage());
    app.add_option("--seed", options.engine.seed, "Seed of the random generator");
    app.add_option("--size", size, "The screen, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, kLongestSide));
    app.add_option("--data-dir", options.engine.dataFolder, "The player's data; a temporary folder unless given");
    auto* api = app.add_option("--api-url", options.addresses.api, "The backend, in place of the local server");
    auto* identity = app.add_option("--identity-url", options.addresses.identity, "The identity service");
    // Each needs the other, so both addresses are given or neither.
    api->check(CheckAddress)->needs(identity);
    identity->check(CheckAddress)->needs(api);
    // Returns from main on a bad argument and on --help.
    CLI11_PARSE(app, argc, argv);

    try {
        return Drive(std::move(options), size);
    } catch (const std::exception& error) {
        std::cerr << "dawnway-drive: " << error.what() << "\n";
        return 1;
    }
}
