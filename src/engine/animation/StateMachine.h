/// An animator file, with its names checked and turned into numbers. Every animator that runs it shares it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"
#include "engine/animation/Track.h"

namespace Engine {

// Load fills both halves of it: the names as the file gives them, and the indices that linking
// derives from them. Treat a loaded machine as fixed, since the indices are positions in its
// containers and the animators that share it would all see a change.
class StateMachine {
public:
    static constexpr std::string_view kAssetFolder = "animators";

    enum class EKind { Trigger, Bool, Integer, Float };

    // Every kind keeps its start value as a float: a truth value as 1 or 0, a trigger as 0.
    struct Parameter {
        EKind kind = EKind::Trigger;
        float initial = 0;
    };

    struct Condition {
        enum class ETest { Equal, NotEqual, Less, Greater };

        bool Holds(float value) const;

        int parameter = 0;
        ETest test = ETest::NotEqual;
        float operand = 0;
        // Set when the parameter is a trigger and the test holds at 1, so not for "!name".
        bool isTrigger = false;
    };

    struct Transition {
        static void Describe(Fields<Transition>& fields);

        std::string to;
        std::vector<std::string> when;
        std::vector<std::string> except;
        /// In passes.
        float after = 0;
        float fade = 0.1f;

        // Linking derives this from `to`, and `conditions` from `when`. It appends to
        // `conditions`, so a transition must be linked only once.
        int target = 0;
        std::vector<Condition> conditions;
    };

    struct ClipEvent {
        static void Describe(Fields<ClipEvent>& fields);

        /// Of a pass, 0 to 1.
        float at = 0;
        std::string call;
    };

    struct Behaviour {
        // A maker and not a behaviour, because the machine is shared while behaviours are not.
        BehaviourMaker make;
    };

    struct State {
        static void Describe(Fields<State>& fields);

        std::string clip;
        bool loop = false;
        std::optional<float> length;
        float speed = 1;
        std::string speedParameter;
        /// In order of time.
        std::vector<ClipEvent> events;
        OrderedMap<std::string, Behaviour> behaviours;
        std::vector<Track> tracks;
        /// Once linked, those of `anyState` that apply here come first.
        std::vector<Transition> transitions;

        // Empty when `speedParameter` is empty; a name that is no Float parameter fails the load.
        std::optional<int> speedIndex;
        /// The time of the tracks' last key.
        float tracksLength = 0;
    };

    struct Layer {
        static void Describe(Fields<Layer>& fields);

        // Does not check the range: pass `startIndex` or the `target` of a transition of this same
        // layer.
        const State& StateAt(int index) const { return states.begin()[index].second; }

        std::string start;
        // Linking copies these into the states they apply to and leaves the list in place.
        std::vector<Transition> anyState;
        OrderedMap<std::string, State> states;
        float weight = 0;
        std::vector<std::string> bones;

        int startIndex = 0;
    };

    /// A value that tracks key.
    struct Channel {
        std::string node;
        ETrackProperty property;

        bool operator==(const Channel&) const = default;
    };

    static std::shared_ptr<StateMachine> Load(const AssetFile& file);

    std::optional<int> FindParameter(std::string_view name, EKind kind) const;

    std::string address;
    OrderedMap<std::string, Parameter> parameters;
    /// At least one.
    std::vector<Layer> layers;
    // `Track::channel` is a position in this list, which covers all layers.
    std::vector<Channel> channels;

private:
    void Link(Layer& layer);
    void Link(State& state);
    void Link(Transition& transition, const Layer& layer) const;
    Condition ParseCondition(std::string_view text) const;
    int RequireState(const Layer& layer, std::string_view name) const;
    [[noreturn]] void Fail(std::string_view problem, std::string_view name) const;
};

}  // namespace Engine
