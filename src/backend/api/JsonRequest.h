/// The shape that all of the game's requests share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Http.h"

/// An empty body still carries the JSON content type; an absent one does not.
Engine::HttpRequest JsonRequest(std::string method, std::string url, std::optional<std::string> body);

/// An empty token sets nothing.
void SetBearer(Engine::HttpRequest& request, std::string_view token);
