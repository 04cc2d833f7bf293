#pragma once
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
    // "-" reads standard input line by line.
    std::optional<std::string> script;
};

// Parses argv; on a bad command line returns none and fills error.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error);

const char* UsageText();

} // namespace App
