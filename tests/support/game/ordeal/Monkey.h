/// Seeded random taps, drags, keys, text, links and changes of focus, without waiting for anything.
#pragma once

#include <map>

#include "engine/core/Random.h"
#include "support/game/ordeal/Ordeal.h"

class Monkey {
public:
    Monkey(Ordeal& game, std::uint64_t seed) : game(game), random(seed) {}

    /// Now and then, and at the end, it stops to see that a player could go on.
    void Play(int acts);

private:
    void Act();
    void TapControl();
    void TapTwoAtOnce();
    void PressKey();
    void TypeText();
    void Interrupt();
    void HastenBattle();
    void CheckPlayable();

    Engine::Vector2 AnyControl();
    Engine::Vector2 AnyPoint();
    Engine::Vector2 AnyDirection() { return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}; }
    template <class List>
    const auto& AnyOf(const List& list) {
        return list[random.Next() % std::size(list)];
    }

    Ordeal& game;
    Engine::RandomStream random;
    /// By the control's path.
    std::map<std::string, int> taps;
};
