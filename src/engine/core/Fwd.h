/// The few names that a record's header needs.
#pragma once

#include <string>

namespace Engine {

template <class T>
class Fields;

/// A member that holds any JSON, kept as its compact text.
struct RawJson {
    std::string text = "null";

    bool IsNull() const { return text == "null"; }
    bool operator==(const RawJson&) const = default;
};

}  // namespace Engine
