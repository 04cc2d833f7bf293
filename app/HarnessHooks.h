#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Services::Ads {
class MediationService;
}

namespace App {

// What the harness needs to know of the game on screen. Hooks left empty make their
// commands report that they are not available.
struct HarnessHooks {
    // The open windows, bottom first: class name and root object.
    struct Window {
        std::string className;
        Engine::GameObject* root;
    };
    std::function<std::vector<Window>()> openWindows;
    // The "level" member of dump as compact JSON, or none while no level is on screen.
    std::function<std::optional<std::string>()> levelJson;
    // The object to tap for cell index i / words-list row i of the level on screen.
    std::function<Engine::GameObject*(int)> cellObject;
    std::function<Engine::GameObject*(int)> wordObject;
    // The analytics outbox of one back-end ("" for all) as one line of JSON.
    std::function<std::string(const std::string& backend)> eventsJson;
    // The in-house uploader sends now; false when there is none.
    std::function<bool()> upload;
    // Renders the current frame to a PNG; false with error filled on failure.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
    // The advertising stand-in of this run ("ads" commands, the "ads" dump member).
    std::function<Services::Ads::MediationService*()> mediation;
    // Roots drawn above every window (the full-screen advert), searched first by tap.
    std::function<std::vector<Engine::GameObject*>()> overlayRoots;
    // Further top-level members of dump: name and compact JSON value.
    std::function<std::vector<std::pair<std::string, std::string>>()> dumpMembers;
};

} // namespace App
