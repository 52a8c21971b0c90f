/*
 * Filters, counts and routes log lines through process-wide state: an installed sink takes a line,
 * otherwise it goes to standard error with a prefix for its level.
 */
#include "object/Log.hpp"

#include <iostream>

namespace bg {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
int errorCount = 0;
bool quiet = false;
} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // Counted before routing, so a sink that swallows errors still leaves them visible in
    // ErrorCount.
    if (level == LogLevel::Error) ++errorCount;
    if (level == LogLevel::Info && quiet) return;
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    static constexpr const char* prefix[] = {"", "warning: ", "error: "};
    std::cerr << prefix[static_cast<int>(level)] << line << '\n';
}

Log::Sink Log::SetSink(Sink sink) {
    auto previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::SetQuiet(bool q) {
    quiet = q;
}

} // namespace bg
