/*
 * Makes the bad replies that a saboteur can give. FailedAnswer builds a whole reply for one kind
 * of failure without asking the server, so the caller decides whether the request was carried out.
 * Mutate takes a real reply, gathers its fields by path, spoils one of them in one or more places
 * and returns a description of what it did.
 */
#include "support/game/ordeal/Sabotage.h"

#include <map>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

constexpr float kLongerThanAnyTimeOut = 60;

/// The places of each field, under its path with "*" for an index.
using Fields = std::map<std::string, std::vector<Json::json_pointer>>;

void CollectFields(const Json& value, const Json::json_pointer& place, const std::string& path, Fields& fields) {
    if (!value.is_structured()) return;
    for (const auto& [key, member] : value.items()) {
        const std::string memberPath = path + "/" + (value.is_array() ? "*" : key);
        fields[memberPath].push_back(place / key);
        CollectFields(member, place / key, memberPath, fields);
    }
}

void Remove(Json& root, const Json::json_pointer& place) {
    Json& parent = root[place.parent_pointer()];
    // The cast gives both branches the type void, as erasing by key returns a count and erasing by
    // index returns nothing.
    parent.is_array() ? parent.erase(std::stoul(place.back())) : static_cast<void>(parent.erase(place.back()));
}

Json OfAnotherType(const Json& value, Engine::RandomStream& random) {
    Json others = Json::parse(R"(["x", "", "7", -1, 0, 2.5, 1e30, true, [], [null], {}])");
    const auto isAlike = [&](const Json& other) {
        // A float rules out every number, while an integer rules out only integers: for 5, the -1
        // and 0 go and 2.5 stays. The strings, lists and other kinds ensure that something is left
        // to choose.
        return value.is_number_float()
                   ? other.is_number()
                   : other.type() == value.type() || (other.is_number_integer() && value.is_number_integer());
    };
    others.erase(std::remove_if(others.begin(), others.end(), isAlike), others.end());
    return others[random.Next() % others.size()];
}

}  // namespace

Ordeal::Answer FailedAnswer(EFailure failure, const Server::LoggedRequest& request) {
    const auto refusal = [&](int status) {
        // Repeats the token and the request's body, so that a game that logs a refused reply is
        // caught by CheckNoSecretLogged.
        Json body{{"statusCode", status}, {"message", "Refused " + request.bearer}};
        body["request"] = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
        // A body that is not JSON parses to a discarded value, which has no place in a reply.
        if (body["request"].is_discarded()) body.erase("request");
        return Ordeal::Answer{{status, body.dump()}};
    };
    switch (failure) {
        // Status 0 stands for no answer at all. A time-out differs from it only by the delay.
        case EFailure::Dropped: return {{0}};
        case EFailure::TimeOut: return {{0}, kLongerThanAnyTimeOut};
        case EFailure::ServerError: return refusal(500);
        case EFailure::Unauthorized: return refusal(401);
        case EFailure::Empty: return {{200}};
        case EFailure::NotJson: return {{200, "<html>" + request.bearer + " " + request.body + "</html>"}};
        case EFailure::NullData: break;
    }
    return {{200, R"({"statusCode":200,"success":true,"data":null})"}};
}

std::string Mutate(std::string& body, Engine::RandomStream& random) {
    Json root = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    Fields fields;
    CollectFields(root, Json::json_pointer(), "", fields);
    // A body that is not JSON, or has no fields, ends here unchanged.
    if (fields.empty()) return "nothing";

    // A copy, so the places can be cut down to one. Half of the time that is done; otherwise the
    // field is spoilt in every entry of its list.
    auto [path, places] = *std::next(fields.begin(), random.Range(0, static_cast<int>(fields.size())));
    if (random.Range(0, 2) == 0) places = {places[random.Next() % places.size()]};

    // A wrong type mostly fails the whole reply, and so reaches less of the game than the other two.
    const int roll = random.Range(0, 7);
    const bool removes = roll < 3;
    // Of 7 rolls, 3 remove the field, 3 set it to null and 1 gives it another type, chosen by the
    // value at the first place.
    const Json replacement = roll < 6 ? Json() : OfAnotherType(root[places.front()], random);
    // Backwards, so that removing an entry moves none that is still to come.
    std::for_each(places.rbegin(), places.rend(), [&](const Json::json_pointer& place) {
        removes ? Remove(root, place) : static_cast<void>(root[place] = replacement);
    });
    body = root.dump();
    // Names the exact place if there was one, such as /items/0/id removed, and otherwise the path
    // with its stars.
    return (places.size() == 1 ? places.front().to_string() : path) +
           (removes ? " removed" : " = " + replacement.dump());
}
