/// A patient player's first day, by taps: sign in as a guest, consent, link an account, buy Core for cash and a weapon
/// for Core, fall in a battle, go home, and come back after a restart. The player dismisses whatever gets in the way
/// and tries again, and goes by what the server has recorded, so the journey can be taken up from any point.
#pragma once

#include "support/game/ordeal/Ordeal.h"

class Journey {
public:
    enum class EGoal { InShop, BuyCore, BuyWeapon, InBattle, EndBattle, Home };

    explicit Journey(Ordeal& game) : game(game) {}

    // These two throw when the player cannot get there.
    void Walk();
    void Reach(EGoal goal);

    /// The server holds one player, with each purchase and each reward once, and after a restart the game shows it.
    void CheckNothingLostOrDoubled();

    /// How long the hero fights before falling.
    float battleSeconds = 0;
    /// How often a player who gets nowhere may restart the game.
    int restartsLeft = 0;
    /// How often the player had to choose a way of signing in.
    int signIns = 0;

private:
    bool IsReached(EGoal goal);
    void Act(EGoal goal);

    /// These two give false when there was nothing to do.
    bool ClearTheWay();
    bool SignIn();
    void Shop(EGoal goal);
    void Fight();
    bool TapFirstOf(std::initializer_list<const char*> targets);

    Ordeal& game;
    bool hasChosenTab = false;
};
