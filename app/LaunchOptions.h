#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::string> locale;
    // The wall clock's start (--clock ISO-TIME), UTC.
    std::optional<std::chrono::system_clock::time_point> clock;
    // "-" reads standard input line by line.
    std::optional<std::string> script;
};

// Parses argv; on a bad command line returns none and fills error.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error);

const char* UsageText();

// yyyy-MM-ddTHH:mm:ss[.fff][Z] as UTC; none when it does not read.
std::optional<std::chrono::system_clock::time_point> ParseUtcTime(const std::string& text);

} // namespace App
