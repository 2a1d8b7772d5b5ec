/// What a bad network, or a bad server, makes of a reply.
#pragma once

#include "engine/core/Random.h"
#include "support/game/ordeal/Ordeal.h"

enum class EFailure { Dropped, TimeOut, ServerError, Unauthorized, Empty, NotJson, NullData };
inline constexpr int kFailureCount = 7;

/// The bodies of errors quote the request, bearer and all, as a careless proxy's do.
Ordeal::Answer FailedAnswer(EFailure failure, const Server::LoggedRequest& request);

/// Removes, nulls or mistypes one field, in one place or in every entry of its list, and says which. Each field is as
/// likely as any other, however long its list. A body that is not JSON stays as it is.
std::string Mutate(std::string& body, Engine::RandomStream& random);
