/*
 * Turns the command line into a LaunchOptions, or into an error text for the first problem met.
 * One pass over the arguments stores each value, sending the clock's through the UTC time parser,
 * and rules that span two options are checked after it. Nothing is printed or opened here; the
 * caller shows the error and the usage text.
 */
#include "app/LaunchOptions.h"

#include <cstdio>

namespace App {

const char* UsageText() {
    return "usage: quadrix [--headless] [--data-dir DIR] [--assets-dir DIR] [--settings FILE]\n"
           "               [--locale ll_CC] [--clock ISO-TIME] [--script FILE|-]\n";
}

std::optional<std::chrono::system_clock::time_point> ParseUtcTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, consumed = 0;
    // %n isn't counted in sscanf's result, so 6 means that every field was read. It stores how
    // many characters were used: 19 for "2026-01-01T00:00:00Z", which leaves "Z" as the rest.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) < 6)
        return std::nullopt;
    std::string rest = text.substr(static_cast<std::size_t>(consumed));
    int millis = 0;
    if (!rest.empty() && rest[0] == '.') {
        int digits = 0;
        // For ".250Z" this reads 250 and a length of 4, leaving "Z". A fourth digit would stay in
        // the rest and be refused below.
        if (std::sscanf(rest.c_str(), ".%3d%n", &millis, &digits) < 1) return std::nullopt;
        rest = rest.substr(static_cast<std::size_t>(digits));
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years, so 2026-02-30 is refused here rather than rolling
    // into March.
    if (!date.ok() || h > 23 || mi > 59 || s > 59 || !(rest.empty() || rest == "Z")) return std::nullopt;
    return system_clock::time_point{sys_days{date} + hours{h} + minutes{mi} + seconds{s} +
                                    milliseconds{millis}};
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
                                arg == "--locale" || arg == "--script" || arg == "--clock";
        if (!takesValue) {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + arg;
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--data-dir --headless" names a
        // folder "--headless". The increment keeps the loop from reading it again as an option. A
        // repeated option overwrites the earlier value.
        const std::string& value = args[++i];
        if (arg == "--data-dir")
            options.dataDir = value;
        else if (arg == "--assets-dir")
            options.assetsDir = value;
        else if (arg == "--settings")
            options.settingsFile = value;
        else if (arg == "--locale")
            options.locale = value;
        else if (arg == "--clock") {
            options.clock = ParseUtcTime(value);
            if (!options.clock) {
                error = "--clock needs a time like 2026-01-01T00:00:00Z: " + value;
                return std::nullopt;
            }
        } else
            options.script = value;
    }
    // Checked after the loop so that the two options may come in either order. Together with the
    // next test it guarantees a script in every headless run, which RunHeadless dereferences
    // unchecked.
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
