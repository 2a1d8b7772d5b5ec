/// Telling whoever listens that a named value has changed, and the plain model that view models are built over.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

struct PropertyChange {
    std::string_view PropertyName;
};

class PropertyNotifier {
public:
    virtual ~PropertyNotifier() = default;

    /// Handlers get the sender and what changed.
    Engine::Event<PropertyNotifier&, const PropertyChange&> PropertyChanged;
};

class ModelBase : public PropertyNotifier {};
