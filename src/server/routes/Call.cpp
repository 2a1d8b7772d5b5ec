#include "server/routes/Call.h"

#include <fmt/format.h>

#include "server/common/Text.h"

namespace Server {

int Call::ArgumentId() const {
    return ParseInt(argument).value_or(0);
}

Reply Refusal::ToReply() const {
    return {status, Json({{"statusCode", status}, {"success", false}, {"error", code}, {"message", what()}}).dump()};
}

Refusal NotFound(std::string_view what) {
    return {404, "NOT_FOUND", fmt::format("That {} could not be found.", what)};
}

Reply Success(const Json& data) {
    return SuccessWithText(data.dump());
}

Reply SuccessWithText(std::string_view data) {
    return {200, fmt::format(R"({{"statusCode":200,"success":true,"message":"OK","data":{}}})", data)};
}

Json TimeOrNull(const Row& row, std::string_view column) {
    return row.IsNull(column) ? Json() : Json(IsoText(row.Int(column)));
}

}  // namespace Server
