/*
 * Sends log lines to the current run's sink, or to stderr when there is no run or no sink. The
 * filter, the sink and the exception count live in `RunState`.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Enum.h"
#include "engine/core/RunState.h"
#include "engine/tasks/Cancellation.h"

namespace Engine::Log {

void SetFilter(ELogLevel lowest) {
    RunState::Get().logFilter = lowest;
}

bool Accepts(ELogLevel level) {
    // Without a run there is no filter, and each level passes.
    return !RunState::current || level >= RunState::current->logFilter;
}

void Write(ELogLevel level, std::string_view line) {
    if (!Accepts(level)) return;
    if (RunState::current && RunState::current->logSink) return RunState::current->logSink(level, line);
    std::fputs(fmt::format("{}: {}\n", EnumName(level), line).c_str(), stderr);
}

void WriteFormatted(ELogLevel level, fmt::string_view format, fmt::format_args arguments) {
    if (Accepts(level)) Write(level, fmt::vformat(format, arguments));
}

// `error` must not be null, since rethrowing a null pointer is undefined.
void Exception(const std::exception_ptr& error, std::string_view where) {
    std::string line;
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return;
    } catch (const std::exception& known) {
        line = known.what();
    } catch (...) {
        line = "An exception of an unknown type";
    }
    // Counted before `Write`, so an exception that the filter hides still counts.
    if (RunState::current) ++RunState::current->exceptionCount;
    Write(ELogLevel::Exception, where.empty() ? line : fmt::format("{} (in {})", line, where));
}

int ExceptionCount() {
    return RunState::Get().exceptionCount;
}

}  // namespace Engine::Log
