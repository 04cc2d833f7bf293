#include "app/LaunchOptions.h"

namespace App {

const char* UsageText() {
    return "usage: quadrix [--headless] [--data-dir DIR] [--assets-dir DIR] [--settings FILE]\n"
           "               [--locale ll_CC] [--script FILE|-]\n";
}

std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        const bool takesValue = arg == "--data-dir" || arg == "--assets-dir" || arg == "--settings" ||
                                arg == "--locale" || arg == "--script";
        if (!takesValue) {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + arg;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--data-dir")
            options.dataDir = value;
        else if (arg == "--assets-dir")
            options.assetsDir = value;
        else if (arg == "--settings")
            options.settingsFile = value;
        else if (arg == "--locale")
            options.locale = value;
        else
            options.script = value;
    }
    if (options.script && !options.headless) {
        error = "--script needs --headless";
        return std::nullopt;
    }
    if (options.headless && !options.script) {
        error = "--headless needs --script FILE (or - for standard input)";
        return std::nullopt;
    }
    return options;
}

} // namespace App
