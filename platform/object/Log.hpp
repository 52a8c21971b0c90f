#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace bg {

enum class LogLevel { Info, Warning, Error };

/// The engine's one log. Lines go to standard error; a test may install a sink to collect them instead.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(const Args&... args) {
        Write(LogLevel::Info, Join(args...));
    }
    template <class... Args>
    static void Warning(const Args&... args) {
        Write(LogLevel::Warning, Join(args...));
    }
    template <class... Args>
    static void Error(const Args&... args) {
        Write(LogLevel::Error, Join(args...));
    }

    static void Write(LogLevel level, std::string_view line);
    /// Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
    /// Errors written since start-up, so a harness can fail a run that logged one.
    static int ErrorCount();
    /// Quiet mode drops info lines (the headless runner and benchmarks).
    static void SetQuiet(bool quiet);

private:
    template <class... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

} // namespace bg
