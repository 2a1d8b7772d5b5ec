/// Whole runs of the game, each decided by its seed. They throw `std::runtime_error` at the first thing that is wrong.
#pragma once

/// Random input on a slow network that fails now and then. By the seed it starts at the first start, or as a
/// player who owns everything: at home, in the shop or in a battle. Nothing may throw.
void RunRandomOrdeal(int seed, int acts);

/// The first day's journey, then random input, while some replies have a field removed, nulled or mistyped.
void RunMutatedOrdeal(int seed, int acts);
