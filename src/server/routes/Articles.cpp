/*
 * Answers the requests for news, pages and pictures from `call.content`, and keeps in the database
 * which articles a player has read. News items are found by id, pages and pictures by the text of
 * the route's argument, and an unknown one is thrown as NotFound. Listing and marking meet in the
 * table read_marks, where a row for the player, kind and article means that it has been read.
 */
#include "server/routes/Articles.h"

namespace Server {
namespace {

/// Stored in the database.
enum class EArticleKind { News = 0, Page = 1 };

Json ArticleRecord(const Call& call, EArticleKind kind, const Article& article) {
    // The kind is part of the search, so a news item and a page with the same id have separate
    // marks. Without a row the article is unread and its date is null.
    const auto mark = call.db.First("SELECT read_at FROM read_marks WHERE player = ? AND kind = ? AND article = ?",
                                    call.player, static_cast<int>(kind), article.id);
    return {{"id", article.id},       {"key", article.key},
            {"title", article.title}, {"content", article.html},
            {"isUnread", !mark},      {"lastReadDate", mark ? TimeOrNull(*mark, "read_at") : Json()}};
}

Reply MarkRead(const Call& call, EArticleKind kind, const Article& article) {
    // The values go in by position, so their order has to be that of the table's columns.
    call.db.Run("REPLACE INTO read_marks VALUES (?, ?, ?, ?)", call.player, static_cast<int>(kind), article.id,
                call.now);
    return Success();
}

const Article& RequirePage(const Call& call) {
    const auto page = std::ranges::find(call.content.pages, call.argument, &Article::key);
    if (page == call.content.pages.end()) throw NotFound("page");
    // The reference points into `call.content`, not to a copy.
    return *page;
}

}  // namespace

Reply ListNews(Call& call) {
    Json news = Json::array();
    for (const Article& item : call.content.news) {
        Json record = ArticleRecord(call, EArticleKind::News, item);
        // Taken before the record is added, so the first item gets 0, the next 1, in the order of
        // the content.
        record.update({{"priority", news.size()},
                       {"startDate", item.startDate},
                       {"thumbnailHorizontal", call.PictureUrl(item.banner)},
                       {"thumbnailVertical", call.PictureUrl(item.poster)}});
        news.push_back(std::move(record));
    }
    return Success(news);
}

Reply MarkNewsRead(Call& call) {
    const Article* item = FindById(call.content.news, call.ArgumentId());
    if (!item) throw NotFound("news item");
    return MarkRead(call, EArticleKind::News, *item);
}

Reply GetPage(Call& call) {
    return Success(ArticleRecord(call, EArticleKind::Page, RequirePage(call)));
}

Reply MarkPageRead(Call& call) {
    return MarkRead(call, EArticleKind::Page, RequirePage(call));
}

Reply GetPicture(Call& call) {
    const auto picture = call.content.pictures.find(call.argument);
    if (picture == call.content.pictures.end()) throw NotFound("picture");
    return {200, picture->second.bytes, picture->second.contentType};
}

}  // namespace Server
