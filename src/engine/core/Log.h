/// The log: `Log::Warning("No stage {}", id)`. Lines below the filter are not even formatted.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Engine {

enum class ELogLevel { Info, Warning, Error, Exception };

using LogSink = std::function<void(ELogLevel, std::string_view)>;

namespace Log {

void SetFilter(ELogLevel lowest);
bool Accepts(ELogLevel level);
void Write(ELogLevel level, std::string_view line);
void WriteFormatted(ELogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(ELogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(ELogLevel::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(ELogLevel::Error, format, fmt::make_format_args(arguments...));
}

/// Logs and counts an exception that nobody handled. A cancellation is not one, and passes silently.
void Exception(const std::exception_ptr& error, std::string_view where = {});
int ExceptionCount();

}  // namespace Log

/// Runs a callback so that an exception ends it, and nothing else.
template <class Callback>
void Guarded(Callback&& callback, std::string_view where = {}) {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception(), where);
    }
}

}  // namespace Engine
