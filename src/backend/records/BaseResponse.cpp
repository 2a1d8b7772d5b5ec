/*
 * Ties each JSON key of the reply envelope, the yes-or-no reply and the paging block to its
 * member, so a new member needs its entry here as well as in the struct.
 */
#include "backend/records/BaseResponse.h"

#include "backend/records/RecordCodecs.h"

void BaseResponse::Describe(Engine::Fields<BaseResponse>& fields) {
    fields.Add("statusCode", &BaseResponse::statusCode)
        .Add("message", &BaseResponse::message)
        .Add("error", &BaseResponse::error)
        .Add("success", &BaseResponse::success);
}

void BooleanResponse::Describe(Engine::Fields<BooleanResponse>& fields) {
    // Inheriting first puts the four envelope keys ahead of "data".
    fields.Inherit<BaseResponse>().Add("data", &BooleanResponse::data);
}

void Meta::Describe(Engine::Fields<Meta>& fields) {
    fields.Add("total", &Meta::total)
        .Add("page", &Meta::page)
        .Add("limit", &Meta::limit)
        .Add("totalPages", &Meta::totalPages)
        .Add("hasNextPage", &Meta::hasNextPage)
        .Add("hasPreviousPage", &Meta::hasPreviousPage);
}
