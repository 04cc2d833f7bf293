#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(Level level, std::string_view text);

// Tests capture what is logged; while a sink is set nothing goes to stderr
// unless echo is requested.
using Sink = std::function<void(Level, const std::string&)>;
void SetSink(Sink sink, bool echoToStderr = false);
void ResetSink();

} // namespace Engine::Log
