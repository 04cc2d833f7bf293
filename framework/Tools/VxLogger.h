/*
 * Puts a common tag in front of each message and passes it to the engine log as info, warning or
 * error. Callers go through the macros at the end, because the class has no logging methods
 * without RT_DEV.
 */
#pragma once
// The framework's tagged development logger. Without RT_DEV every call,
// arguments included, compiles to nothing.
#include <string_view>

#ifdef RT_DEV
#include "engine/Core/Log.h"

#include <string>
#endif

namespace VxCore::Tools {

class VxLogger {
public:
    static constexpr std::string_view TAG = "[VxLogger] ";
#ifdef RT_DEV
    static void Log(std::string_view s) { Engine::Log::Info(Tagged(s)); }
    static void LogWarning(std::string_view s) { Engine::Log::Warning(Tagged(s)); }
    static void LogError(std::string_view s) { Engine::Log::Error(Tagged(s)); }

private:
    static std::string Tagged(std::string_view s) { return std::string(TAG) + std::string(s); }
#endif
};

} // namespace VxCore::Tools

#ifdef RT_DEV
#define VX_LOG(s) ::VxCore::Tools::VxLogger::Log(s)
#define VX_LOG_WARNING(s) ::VxCore::Tools::VxLogger::LogWarning(s)
#define VX_LOG_ERROR(s) ::VxCore::Tools::VxLogger::LogError(s)
#else
// Still an expression, so a call with its semicolon stays valid as the lone body of an if.
#define VX_LOG(s) ((void)0)
#define VX_LOG_WARNING(s) ((void)0)
#define VX_LOG_ERROR(s) ((void)0)
#endif
