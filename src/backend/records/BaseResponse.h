/// The envelope of every backend reply. A member's name is its JSON key, and the order of members is the order on the
/// wire; `RecordPtr.h` says how each kind of member reads null.
#pragma once

#include <string>

#include "backend/records/RecordPtr.h"
#include "engine/core/Fwd.h"

struct BaseResponse {
    /// The backend's own status, apart from HTTP's; 200 is success.
    int statusCode = 0;
    /// For the player.
    std::string message;
    /// For the program, as in "INVALID_STATUS_TRANSITION".
    std::string error;
    bool success = false;

    static void Describe(Engine::Fields<BaseResponse>& fields);
};

struct BooleanResponse : BaseResponse {
    bool data = false;

    static void Describe(Engine::Fields<BooleanResponse>& fields);
};

/// The paging block of a list.
struct Meta {
    int total = 0;
    int page = 0;
    int limit = 0;
    int totalPages = 0;
    bool hasNextPage = false;
    bool hasPreviousPage = false;

    static void Describe(Engine::Fields<Meta>& fields);
};
