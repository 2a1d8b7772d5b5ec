/// Plays a battle as a decent player would. It looks at the field a few times a second and acts a moment later,
/// only through the stick and the keys, so whatever it can do a player can.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/navigation/PathSearch.h"
#include "support/engine/UIDriver.h"

class Autoplayer {
public:
    static constexpr float kLongerThanAnyMission = 1800;

    explicit Autoplayer(EngineHarness& game) : game(game), ui(game) {}

    /// Until the battle ends, which gives true, or that much time has passed. It lets go of the stick.
    bool Play(float seconds);
    /// Until the backend has answered the battle's end. Gives the result, as in "win".
    std::string PlayToResult();

    /// It still picks cards and uses its skills.
    bool standsStill = false;
    /// Called whenever it looks at the field.
    std::function<void()> onLook;

private:
    /// Something to keep `berth` away from.
    struct Threat {
        Engine::Vector3 position;
        float berth = 0;
        float weight = 1;
    };
    struct Goal {
        Engine::Vector3 position;
        /// Against 1 for standing in the middle of an ordinary threat.
        float pull = 0;
    };

    void Act();
    void Wait(int frames);
    void UseSkills();

    // What to go for, most urgent first.
    static Goal ChooseGoal();
    static std::optional<Goal> BossGoal();
    static std::optional<Goal> AltarOrArenaGoal();
    static std::optional<Goal> PickupGoal();
    static Goal HuntingGoal();

    // AutoplayerCards.cpp
    /// One key press toward the best card, or on it.
    void ChooseCard();

    // AutoplayerSteering.cpp
    static std::vector<Threat> Threats();
    static void AddShotsAndZones(std::vector<Threat>& threats);
    Engine::Vector3 ChooseDirection(const Goal& goal);
    Engine::Vector3 WayTo(Engine::Vector3 place);

    EngineHarness& game;
    UIDriver ui;
    Engine::PathSearch search;
    Engine::Vector3 heading{0};
};
