/*
 * Turns an animator file into a linked StateMachine. ReadOver reads the chain of extended files,
 * base first, into one MachineFile, and Load copies its parameters and layers into the machine.
 * Linking then resolves state and parameter names to indices, parses conditions, numbers the
 * channels that tracks key and merges `anyState` transitions into the states. A name or condition
 * that does not resolve ends the load with an AssetError.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace Engine {

template <>
struct JsonCodec<StateMachine::Parameter> {
    static void Read(StateMachine::Parameter& parameter, const JsonInput& in) {
        using EKind = StateMachine::EKind;
        if (in.IsBool()) {
            parameter = {EKind::Bool, in.AsBool() ? 1.0f : 0.0f};
        } else if (in.IsNumber()) {
            // A whole number such as 1 makes the parameter an Integer, which `speedParameter` does
            // not accept; 1.5 makes it a Float.
            parameter = {Text::ParseInt(in.Dump()) ? EKind::Integer : EKind::Float, in.AsFloat()};
        } else if (in.AsText() == "trigger") {
            parameter = {};
        } else {
            in.Fail("expected \"trigger\", a truth value or a number");
        }
    }
};

template <>
struct JsonCodec<StateMachine::Behaviour> {
    static void Read(StateMachine::Behaviour& behaviour, const JsonInput& in) {
        // A second one of a type is "Name#2", as in templates.
        const BehaviourReader* read = BehaviourReaders().Find(in.Key().substr(0, in.Key().find('#')));
        if (!read) in.Fail("no such state behaviour");
        // The fields are read once, here; the maker then only copies the result, so it can be
        // called again and again.
        behaviour.make = (*read)(in);
    }
};

namespace {

constexpr int kMaxExtensionDepth = 8;
// Counts the file's top level too, so "layers" has room for 31.
constexpr std::size_t kMaxLayers = 32;

/// The file's top level, which is also its first layer.
struct MachineFile : StateMachine::Layer {
    static void Describe(Fields<MachineFile>& fields) {
        fields.Inherit<Layer>().Add("extends", &MachineFile::extends);
        fields.Add("parameters", &MachineFile::parameters).Add("layers", &MachineFile::layers);
    }

    std::string extends;
    OrderedMap<std::string, StateMachine::Parameter> parameters;
    OrderedMap<std::string, Layer> layers;
};

// The base is read into the same `machine` first, so that this file's members go over it. A file
// at depth 8 may not extend another, which ends a circle and limits a chain to eight bases.
void ReadOver(MachineFile& machine, const AssetFile& file, int depth) {
    const JsonDocument document = file.ReadDocument();
    const JsonInput root = document.Root();
    if (const auto extends = root.Find("extends")) {
        const AssetFile* base = Assets::Find(StateMachine::kAssetFolder, extends->AsText());
        if (!base) extends->Fail("no animator " + extends->Dump());
        if (depth == kMaxExtensionDepth) extends->Fail("animators extend each other in a circle");
        ReadOver(machine, *base, depth + 1);
    }
    ReadJson(machine, root);
}

// Gives the position in the map's order. Targets, start states and condition parameters are kept
// as such positions, so those maps must not change after linking.
template <class Value>
std::optional<int> IndexOf(const OrderedMap<std::string, Value>& map, std::string_view name) {
    const auto found = std::ranges::find_if(map, [&](const auto& entry) { return entry.first == name; });
    return found == map.end() ? std::nullopt : std::optional(static_cast<int>(found - map.begin()));
}

/// Without a trigger to spend, a state would restart itself for as long as the conditions held.
bool AppliesIn(const StateMachine::Transition& fromAnyState, const std::string& state) {
    if (std::ranges::count(fromAnyState.except, state) > 0) return false;
    return fromAnyState.to != state ||
           std::ranges::any_of(fromAnyState.conditions, &StateMachine::Condition::isTrigger);
}

}  // namespace

OrderedMap<std::string, BehaviourReader>& BehaviourReaders() {
    static OrderedMap<std::string, BehaviourReader> readers;
    return readers;
}

void StateMachine::Transition::Describe(Fields<Transition>& fields) {
    fields.Add("to", &Transition::to).Add("when", &Transition::when).Add("except", &Transition::except);
    fields.Add("after", &Transition::after).Add("fade", &Transition::fade);
}

void StateMachine::ClipEvent::Describe(Fields<ClipEvent>& fields) {
    fields.Add("at", &ClipEvent::at).Add("call", &ClipEvent::call);
}

void StateMachine::State::Describe(Fields<State>& fields) {
    fields.Add("clip", &State::clip).Add("loop", &State::loop).Add("length", &State::length);
    fields.Add("speed", &State::speed).Add("speedParameter", &State::speedParameter).Add("events", &State::events);
    fields.Add("behaviours", &State::behaviours).Add("tracks", &State::tracks).Add("transitions", &State::transitions);
}

void StateMachine::Layer::Describe(Fields<Layer>& fields) {
    fields.Add("start", &Layer::start).Add("anyState", &Layer::anyState).Add("states", &Layer::states);
    fields.Add("weight", &Layer::weight).Add("bones", &Layer::bones);
}

bool StateMachine::Condition::Holds(float value) const {
    switch (test) {
        case ETest::Equal: return value == operand;
        case ETest::Less: return value < operand;
        case ETest::Greater: return value > operand;
        default: return value != operand;
    }
}

std::shared_ptr<StateMachine> StateMachine::Load(const AssetFile& file) {
    MachineFile read;
    // Other layers start at weight 0. This is set before reading, so that the file can still
    // change it.
    read.weight = 1;
    ReadOver(read, file, 0);

    auto machine = std::make_shared<StateMachine>();
    machine->address = file.address;
    machine->parameters = read.parameters;
    // Keeps just the Layer part of `read`, as layer 0.
    machine->layers.push_back(read);
    for (const auto& [name, layer] : read.layers) {
        if (machine->layers.size() == kMaxLayers) machine->Fail("has no room for the layer", name);
        machine->layers.push_back(layer);
    }
    for (Layer& layer : machine->layers) machine->Link(layer);
    return machine;
}

std::optional<int> StateMachine::FindParameter(std::string_view name, EKind kind) const {
    const auto index = IndexOf(parameters, name);
    return index && parameters.begin()[*index].second.kind == kind ? index : std::nullopt;
}

void StateMachine::Link(Layer& layer) {
    layer.startIndex = RequireState(layer, layer.start);
    // Comes before the states, which receive copies of these transitions with target and
    // conditions filled in.
    for (Transition& transition : layer.anyState) Link(transition, layer);

    for (auto& [name, state] : layer.states) {
        Link(state);
        for (Transition& transition : state.transitions) Link(transition, layer);
        // The moving place keeps the file's order: A and B of `anyState` and the state's own C
        // give A, B, C. `insert` may move the storage, so the place is taken from its result. The
        // state's own transitions are linked before this; otherwise the copies would get their
        // conditions twice.
        auto place = state.transitions.begin();
        for (const Transition& transition : layer.anyState) {
            if (AppliesIn(transition, name)) place = state.transitions.insert(place, transition) + 1;
        }
    }
}

void StateMachine::Link(State& state) {
    if (!state.speedParameter.empty()) {
        state.speedIndex = FindParameter(state.speedParameter, EKind::Float);
        if (!state.speedIndex) Fail("has no float parameter", state.speedParameter);
    }

    // Equal fractions pass: 0.2, 0.2, 1 is accepted, 0.5, 0.3 is not.
    float earliest = 0;
    for (const ClipEvent& event : state.events) {
        if (event.at < earliest || event.at > 1) Fail("needs fractions rising from 0 to 1 at the event", event.call);
        earliest = event.at;
    }

    for (Track& track : state.tracks) {
        const Channel channel{track.node, track.property};
        // An unknown channel gives the index past the end, which is its number once it is added: 2
        // when two are known. The list belongs to the machine, so layers share the numbers.
        track.channel = static_cast<int>(std::ranges::find(channels, channel) - channels.begin());
        if (track.channel == std::ssize(channels)) channels.push_back(channel);
        state.tracksLength = std::max(state.tracksLength, track.keys.back().seconds);
    }
}

void StateMachine::Link(Transition& transition, const Layer& layer) const {
    transition.target = RequireState(layer, transition.to);
    // Called for the check alone: an unknown name in `except` fails the load.
    for (const std::string& name : transition.except) RequireState(layer, name);
    for (const std::string& text : transition.when) transition.conditions.push_back(ParseCondition(text));
}

// Without a sign the default test stands, not equal to 0, so "grounded" holds at 1, while
// "!grounded" tests for equal to 0. "speed>2" gives the name "speed", the test Greater and the
// operand 2.
StateMachine::Condition StateMachine::ParseCondition(std::string_view text) const {
    using ETest = Condition::ETest;
    const std::pair<std::string_view, ETest> comparisons[] = {
        {"==", ETest::Equal}, {"!=", ETest::NotEqual}, {"<", ETest::Less}, {">", ETest::Greater}};

    Condition condition;
    std::string name(text);
    if (text.starts_with('!')) {
        condition.test = ETest::Equal;
        name.erase(0, 1);
    }
    for (const auto& [sign, test] : comparisons) {
        const std::size_t at = text.find(sign);
        if (at == std::string_view::npos) continue;
        const auto operand = Text::ParseFloat(text.substr(at + sign.size()));
        if (!operand) Fail("cannot read the condition", text);
        condition = {.test = test, .operand = *operand};
        name = Text::Trim(text.substr(0, at));
    }

    const auto parameter = IndexOf(parameters, name);
    if (!parameter) Fail("has no parameter", name);
    condition.parameter = *parameter;
    // For a trigger "jump" this is true, but not for "!jump", which fails at 1. AppliesIn relies
    // on it when a state may restart itself.
    condition.isTrigger = parameters.Find(name)->kind == EKind::Trigger && condition.Holds(1);
    return condition;
}

// A layer without states is refused too, as its start cannot be found.
int StateMachine::RequireState(const Layer& layer, std::string_view name) const {
    const auto index = IndexOf(layer.states, name);
    if (!index) Fail("has no state", name);
    return *index;
}

void StateMachine::Fail(std::string_view problem, std::string_view name) const {
    throw AssetError(fmt::format("The animator {} {} \"{}\"", address, problem, name));
}

}  // namespace Engine
