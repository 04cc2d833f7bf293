#include "app/Application.h"
#include "app/GameSetup.h"
#include "app/Harness.h"
#include "app/LaunchOptions.h"
#include "engine/Io/Prefs.h"
#include "engine/Io/Settings.h"

#include <fstream>
#include <iostream>

namespace {

int RunHeadless(const App::LaunchOptions& options) {
    std::ifstream file;
    std::istream* script = &std::cin;
    if (*options.script != "-") {
        file.open(*options.script);
        if (!file) {
            std::cerr << "error: cannot read script " << *options.script << "\n";
            return 2;
        }
        script = &file;
    }
    App::Harness harness([&] { return std::make_unique<App::Application>(options, App::SetUpGameScene); },
                         App::GameHarnessHooks, std::cout, std::cerr);
    return harness.Run(*script);
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = App::ParseLaunchOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "quadrix: " << error << "\n" << App::UsageText();
        return 2;
    }
    try {
        App::ApplyProcessOptions(*options);
        if (options->headless) return RunHeadless(*options);
        std::cerr << "quadrix: the desktop window is not built yet; use --headless --script FILE\n";
        return 2;
    } catch (const Engine::SettingsError& e) {
        std::cerr << "quadrix: " << e.what() << "\n";
    } catch (const Engine::PrefsError& e) {
        std::cerr << "quadrix: " << e.what() << "\n";
    }
    return 2;
}
