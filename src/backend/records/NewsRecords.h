/// News items and the backend's pages: the tutorial and the consent documents. `content` is HTML.
#pragma once

#include <string>

#include "backend/records/BaseResponse.h"

struct NewsData {
    int id = 0;
    std::string title;
    std::string content;
    std::string thumbnailHorizontal;
    std::string thumbnailVertical;
    int category = 0;
    std::string key;
    /// Lower comes first.
    int priority = 0;
    bool isUnread = false;
    /// Empty when never read.
    std::string lastReadDate;
    std::string startDate;
    std::string createdAt;

    static void Describe(Engine::Fields<NewsData>& fields);
};

struct ListNewsResponse : BaseResponse {
    RecordPtr<RecordList<NewsData>> data;

    static void Describe(Engine::Fields<ListNewsResponse>& fields);
};

struct PageData {
    int id = 0;
    std::string title;
    std::string content;
    std::string thumbnailHorizontal;
    std::string thumbnailVertical;
    int category = 0;
    std::string key;
    bool isUnread = false;
    std::string startDate;
    /// Empty until the player has accepted the page.
    std::string lastReadDate;
    std::string endDate;
    std::string createdAt;

    static void Describe(Engine::Fields<PageData>& fields);
};

struct PageDetailResponse : BaseResponse {
    RecordPtr<PageData> data;

    static void Describe(Engine::Fields<PageDetailResponse>& fields);
};
