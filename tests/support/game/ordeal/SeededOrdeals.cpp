/*
 * Drives the game with random input while a saboteur callback decides what becomes of each reply.
 * One seed feeds the game, the input and, complemented, the faults, so a run can be repeated from
 * its number. The random run first reaches its starting point undisturbed and only then installs
 * the saboteur; the mutated run installs it before the first step. Both end by checking that no
 * secret was logged.
 */
#include "support/game/ordeal/SeededOrdeals.h"

#include "engine/core/Text.h"
#include "support/game/BattleHarness.h"
#include "support/game/HomeWalk.h"
#include "support/game/ordeal/Journey.h"
#include "support/game/ordeal/Monkey.h"
#include "support/game/ordeal/Sabotage.h"

using namespace Engine;

namespace {

void SkipToHome(Ordeal& game) {
    HomeWalk walk(game);
    walk.ToHome();
    walk.GrantAll();
    game.Backend().GrantCore(1000);
}

void SkipToBattle(Ordeal& game, int stage) {
    SkipToHome(game);
    HomeWalk(game).ToWorldMap();
    game.ui.Tap(fmt::format("Stage{}", stage));
    game.ui.WaitAndTap("Deploy");
    BattleHarness::WaitForBattle(game);
}

/// Those that can be read, so that any exception is a fault.
EFailure AnyReadableFailure(RandomStream& random) {
    // NotJson turns into Dropped, which therefore comes up for two of the seven draws.
    const auto failure = static_cast<EFailure>(random.Range(0, kFailureCount));
    return failure == EFailure::NotJson ? EFailure::Dropped : failure;
}

}  // namespace

void RunRandomOrdeal(int seed, int acts) {
    RandomStream network(~static_cast<std::uint64_t>(seed));
    Ordeal game({.seed = static_cast<std::uint64_t>(seed)});
    // The remainder picks the start: 0 leaves the game at its first start, 1 goes home, 2 to the
    // shop, 3 and 4 into a battle. Seed 8 leaves 3, so it fights in stage 1 + 8 % 3 = 3.
    if (seed % 5 == 1 || seed % 5 == 2) SkipToHome(game);
    if (seed % 5 == 2) Journey(game).Reach(Journey::EGoal::InShop);
    if (seed % 5 > 2) SkipToBattle(game, 1 + seed % 3);

    game.saboteur = [&](const Server::LoggedRequest& request, const Ordeal::Serve& serve) {
        // A failed request returns before `serve` is called, so the backend never acts on it.
        if (network.Range(0, 25) == 0) return FailedAnswer(AnyReadableFailure(network), request);
        return Ordeal::Answer{serve(), network.Range(0, 3) == 0 ? network.Range(0.0f, 1.0f) : 0};
    };
    Monkey(game, seed).Play(acts);
    game.CheckNoSecretLogged();
}

void RunMutatedOrdeal(int seed, int acts) {
    constexpr int kRepliesOnAWalk = 12;
    using enum Journey::EGoal;
    constexpr Journey::EGoal kStarts[] = {InBattle, Home, InBattle, InShop};
    RandomStream random(~static_cast<std::uint64_t>(seed));
    // The saboteur holds references to these locals, so they are declared before the game and
    // outlive it.
    std::vector<std::string> mutations;
    int repliesLeft = kRepliesOnAWalk;

    Ordeal game({.seed = static_cast<std::uint64_t>(seed)});
    game.exceptionsAllowed = true;
    game.saboteur = [&](const Server::LoggedRequest& request, const Ordeal::Serve& serve) {
        Server::ScriptedReply reply = serve();
        if (!reply.body.starts_with('{') || repliesLeft <= 0) return Ordeal::Answer{reply};
        // The long replies are the content, which has most of the fields and is seldom asked for.
        const int count = reply.body.size() > 4000 ? random.Range(0, 4) : random.Range(0, 4) / 3;
        // A short reply is changed only when the draw is 3, since 3 / 3 is 1 and less gives 0; a
        // long one gets up to three changes. Either way it costs one from the budget, which lets a
        // walk come through in the end.
        repliesLeft -= count > 0;
        for (int done = 0; done < count; ++done) {
            mutations.push_back(request.path + ": " + Mutate(reply.body, random));
            if (std::getenv("DAWNWAY_LOG")) fmt::print(stderr, "Mutation: {}\n", mutations.back());
        }
        return Ordeal::Answer{reply};
    };

    try {
        Journey journey(game);
        journey.battleSeconds = 10;
        journey.restartsLeft = kRepliesOnAWalk;
        journey.Walk();

        repliesLeft = journey.restartsLeft = kRepliesOnAWalk;
        game.Backend().GrantAll();
        game.QuitAndRestart();
        // Two of the four entries are battles, so half of the seeds start there; seed 5 gives
        // index 1, home.
        journey.Reach(kStarts[seed % std::size(kStarts)]);
        repliesLeft = acts;
        Monkey(game, seed).Play(acts);
        game.CheckNoSecretLogged();
    } catch (const std::runtime_error& problem) {
        throw std::runtime_error(
            fmt::format("{}\n  Mutations:\n    {}", problem.what(), Text::Join(mutations, "\n    ")));
    }
}
