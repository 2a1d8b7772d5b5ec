/// The failed request that an error dialog is about, as analytics reports it. The default is about no request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class ErrorRequest {
public:
    ErrorRequest() = default;
    static ErrorRequest For(const std::string& url, std::int64_t status);

    /// Absent when the address matches no route.
    const std::optional<std::string>& RouteTemplate() const { return routeTemplate; }
    /// 0 when there was no reply.
    std::int64_t Status() const { return status; }

private:
    std::optional<std::string> routeTemplate;
    std::int64_t status = 0;
};
