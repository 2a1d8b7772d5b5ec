/// How much of the log a build keeps.
#pragma once

namespace Tovrin::LogPolicy {

/// The first start-up hook: outside a development build, only errors and exceptions are logged.
void Apply();

}  // namespace Tovrin::LogPolicy
