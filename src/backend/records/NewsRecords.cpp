/*
 * Ties the JSON keys of news items, pages and their replies to struct members. Describe passes
 * Fields a key and a member pointer for each member, so one list gives the whole mapping of a
 * type. A key is a plain text apart from the member's name: renaming the member leaves the wire
 * format alone, while changing the text does not.
 */
#include "backend/records/NewsRecords.h"

#include "backend/records/RecordCodecs.h"

void NewsData::Describe(Engine::Fields<NewsData>& fields) {
    fields.Add("id", &NewsData::id)
        .Add("title", &NewsData::title)
        .Add("content", &NewsData::content)
        .Add("thumbnailHorizontal", &NewsData::thumbnailHorizontal)
        .Add("thumbnailVertical", &NewsData::thumbnailVertical)
        .Add("category", &NewsData::category)
        .Add("key", &NewsData::key)
        .Add("priority", &NewsData::priority)
        .Add("isUnread", &NewsData::isUnread)
        .Add("lastReadDate", &NewsData::lastReadDate)
        .Add("startDate", &NewsData::startDate)
        .Add("createdAt", &NewsData::createdAt);
}

void ListNewsResponse::Describe(Engine::Fields<ListNewsResponse>& fields) {
    // `data` is a pointer to a list, so a reply without a list stays distinct from one with no
    // news.
    fields.Inherit<BaseResponse>().Add("data", &ListNewsResponse::data);
}

// NewsData and PageData share no base, so a field wanted in both has to be added to both lists.
// Only this one has `endDate`, and only the news has `priority`.
void PageData::Describe(Engine::Fields<PageData>& fields) {
    fields.Add("id", &PageData::id)
        .Add("title", &PageData::title)
        .Add("content", &PageData::content)
        .Add("thumbnailHorizontal", &PageData::thumbnailHorizontal)
        .Add("thumbnailVertical", &PageData::thumbnailVertical)
        .Add("category", &PageData::category)
        .Add("key", &PageData::key)
        .Add("isUnread", &PageData::isUnread)
        .Add("startDate", &PageData::startDate)
        .Add("lastReadDate", &PageData::lastReadDate)
        .Add("endDate", &PageData::endDate)
        .Add("createdAt", &PageData::createdAt);
}

void PageDetailResponse::Describe(Engine::Fields<PageDetailResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &PageDetailResponse::data);
}
