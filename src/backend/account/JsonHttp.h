/// One JSON request outside the pipeline: no dialog, no log, no retry, and no exception for a failed transfer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/tasks/Task.h"

class JsonHttp {
public:
    static constexpr int kDefaultTimeoutSeconds = 20;

    struct Result {
        /// 0 when no reply arrived.
        std::int64_t Status = 0;
        std::string Body;

        bool Ok() const { return Status >= 200 && Status <= 299; }
        bool NetworkError() const { return Status == 0; }

        /// Null when the body is empty or does not read as a `T`.
        template <class T>
        std::shared_ptr<T> As() const {
            return Engine::Json::TryParse<std::shared_ptr<T>>(Body).value_or(nullptr);
        }
    };

    /// `body` is JSON text. An empty `bearer` sends no "Authorization".
    static Engine::Task<Result> SendAsync(std::string method, std::string url,
                                          std::optional<std::string> body = std::nullopt, std::string bearer = {},
                                          int timeoutSeconds = kDefaultTimeoutSeconds);

    template <Engine::Record Body>
    static Engine::Task<Result> SendAsync(std::string method, std::string url, const Body& body,
                                          std::string bearer = {}, int timeoutSeconds = kDefaultTimeoutSeconds) {
        return SendAsync(std::move(method), std::move(url), Engine::Json::Write(body), std::move(bearer),
                         timeoutSeconds);
    }
};
