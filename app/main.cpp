/*
 * Starts the program: it parses the command line, applies the process-wide options, checks for
 * fonts, installs the text measurer, then runs either a script through the harness or the desktop
 * window. Both ways build the application with the same scene setup. Exceptions that escape
 * startup or the run end up in main's handlers, which print them and exit with 2.
 */
#include "app/Application.h"
#include "app/GameSetup.h"
#include "app/Harness.h"
#include "app/LaunchOptions.h"
#include "engine/Io/Files.h"
#include "engine/Io/Prefs.h"
#include "engine/Io/Settings.h"
#include "engine/desktop/Desktop.h"

#include <csignal>
#include <fstream>
#include <iostream>

namespace {

// What a player can act on, instead of the store's technical message.
std::string PlainStoreProblem(const Engine::PrefsError& error) {
    const std::string folder = Engine::Files::DataDir().string();
    switch (error.WhyNot()) {
    case Engine::PrefsError::Reason::InUse:
        return "Quadrix is already running. Close the other copy of the game and start it again.";
    case Engine::PrefsError::Reason::ReadOnly:
        return "The data folder is read-only, so your progress cannot be saved:\n" + folder;
    case Engine::PrefsError::Reason::FolderIsAFile:
        return "The data folder is a file, not a folder:\n" + folder;
    case Engine::PrefsError::Reason::Damaged:
        return "Your saved progress is damaged and could not be set aside:\n" + folder;
    case Engine::PrefsError::Reason::Unusable:
        // Has no plain wording of its own, so it falls to the general message below, which
        // includes the technical text.
        break;
    }
    return "Your saved progress could not be opened:\n" + std::string(error.what());
}

int RunHeadless(const App::LaunchOptions& options) {
    std::ifstream file;
    // Points at standard input or at the local file stream, which is declared outside the branch
    // so that it outlives the harness run.
    std::istream* script = &std::cin;
    if (*options.script != "-") {
        file.open(*options.script);
        if (!file) {
            std::cerr << "error: cannot read script " << *options.script << "\n";
            // 2 keeps an unreadable script apart from a failing command, for which the harness
            // returns 1.
            return 2;
        }
        script = &file;
    }
    // The factory is kept and called again on "relaunch", so each run gets a new Application from
    // the same options. Capturing by reference works because the harness is destroyed before this
    // function returns.
    App::Harness harness([&] { return std::make_unique<App::Application>(options, App::SetUpGameScene); },
                         App::GameHarnessHooks, std::cout, std::cerr);
    return harness.Run(*script);
}

int RunDesktop(const App::LaunchOptions& options) {
    // A local, so it outlives the window loop that uses its runtime and scene.
    App::Application app(options, App::SetUpGameScene);
    Engine::Desktop::WindowOptions window;
    window.assetsDir = Engine::Files::AssetsDir().string();
    window.geometryFile = (Engine::Files::DataDir() / "window.json").string();
    return Engine::Desktop::RunWindow(app.Runtime(), app.Scene(), window);
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    // Skips argv[0], the program name.
    const auto options = App::ParseLaunchOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "quadrix: " << error << "\n" << App::UsageText();
        return 2;
    }
    // Past a file-size limit a write should fail and be reported, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        App::ApplyProcessOptions(*options);
        // An empty string means no problem. This exit gives 1, unlike the 2 of the other startup
        // failures.
        if (const auto missing = Engine::Desktop::MissingFontError(); !missing.empty()) {
            std::cerr << "quadrix: " << missing << "\n";
            return 1;
        }
        Engine::Desktop::InstallTextMeasurer();
        return options->headless ? RunHeadless(*options) : RunDesktop(*options);
    } catch (const Engine::SettingsError& e) {
        // The specific handlers stand before std::exception, which would otherwise take any type
        // derived from it.
        std::cerr << "quadrix: " << e.what() << "\n";
    } catch (const Engine::PrefsError& e) {
        const std::string problem = PlainStoreProblem(e);
        std::cerr << "quadrix: " << problem << "\n(" << e.what() << ")\n";
        // The dialog is for desktop runs only; a headless run must not wait for someone to close
        // it.
        if (!options->headless) Engine::Desktop::ShowErrorMessage("Quadrix cannot start", problem);
    } catch (const std::exception& e) {
        // Any other fault while starting (a template or binding missing) ends the run the same way.
        std::cerr << "quadrix: " << e.what() << "\n";
    }
    // Reached only after a handler, since every path through the try block returns.
    return 2;
}
