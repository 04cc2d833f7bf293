/*
 * Sends each message to an optional sink, to stderr or to both, as decided by two process-wide
 * variables that SetSink and ResetSink change together. The level functions all go through Write.
 */
#include "engine/Core/Log.h"

#include <cstdio>

namespace Engine::Log {
namespace {
Sink g_sink;
bool g_echo = true;

const char* Tag(Level level) {
    switch (level) {
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    return "?";
}
} // namespace

void Write(Level level, std::string_view text) {
    const std::string line(text);
    if (g_sink) g_sink(level, line);
    // Without a sink stderr is used whatever g_echo says; with one, only when echo was requested.
    if (!g_sink || g_echo) std::fprintf(stderr, "[%s] %s\n", Tag(level), line.c_str());
}

void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }
void Error(std::string_view text) { Write(Level::Error, text); }

void SetSink(Sink sink, bool echoToStderr) {
    g_sink = std::move(sink);
    g_echo = echoToStderr;
}
void ResetSink() {
    g_sink = nullptr;
    g_echo = true;
}

} // namespace Engine::Log
