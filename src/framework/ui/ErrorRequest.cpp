/*
 * Keeps a failed request's status with the route template of its address, not the address itself.
 */
#include "framework/ui/ErrorRequest.h"

#include "analytics/driver/Analytics.h"

ErrorRequest ErrorRequest::For(const std::string& url, std::int64_t status) {
    ErrorRequest request;
    request.routeTemplate = Analytics::RouteTemplate(url);
    request.status = status;
    return request;
}
