/// The standard's wording for a status.
#pragma once

#include <string>

namespace Engine {

/// "HTTP/1.1 404 Not Found", whatever phrase the server chose and whichever version it spoke.
std::string HttpStatusLine(int status);

}  // namespace Engine
