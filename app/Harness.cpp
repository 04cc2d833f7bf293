#include "app/Harness.h"

#include "app/Application.h"
#include "app/HarnessAds.h"
#include "app/HarnessConsent.h"
#include "app/HarnessNotifications.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/WallClock.h"
#include "engine/Device/RecordingUrlOpener.h"
#include "engine/Device/ScriptedReachability.h"
#include "engine/Io/Http.h"
#include "engine/Io/Prefs.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Selectable.h"
#include "engine/Scene/Text.h"
#include "framework/Tools/ConnectionChecker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

namespace App {
namespace {

using Json = nlohmann::ordered_json;

// One command moves at most an hour of engine time, so a typo cannot hang a script.
constexpr double MaxAdvanceSeconds = 3600;
constexpr long MaxFrames = 216000;
// "wait-transfers": the real-time limit when none is given, and the largest one accepted.
constexpr double DefaultTransferWaitSeconds = 10;
constexpr double MaxTransferWaitSeconds = 300;
// Frames without a transfer in flight before the wait ends: a completed download may start
// the next one a frame or two later.
constexpr int QuietFramesAfterTransfers = 3;

// A plain number from 0 to max; inf, nan, overflow and trailing text are refused.
bool ParseSeconds(const std::string& text, double max, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value) || value < 0 || value > max) return false;
    out = value;
    return true;
}

// A whole number from 0 to max in decimal digits.
bool ParseCount(const std::string& text, long max, long& out) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 || value > max)
        return false;
    out = value;
    return true;
}

std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

void CollectNamed(Engine::GameObject& from, const std::string& name, std::vector<Engine::GameObject*>& out) {
    for (const auto& child : from.Children()) {
        if (child->Name() == name) out.push_back(child.get());
        CollectNamed(*child, name, out);
    }
}

// Objects matching a path "A/B/C": each segment anywhere below the previous one.
std::vector<Engine::GameObject*> FindPath(Engine::GameObject& root, const std::string& path) {
    std::vector<Engine::GameObject*> current{&root};
    const auto segments = Split(path, '/');
    for (std::size_t i = 0; i < segments.size(); ++i) {
        std::vector<Engine::GameObject*> next;
        for (auto* object : current) {
            if (i == 0 && object->Name() == segments[i]) next.push_back(object);
            CollectNamed(*object, segments[i], next);
        }
        current = std::move(next);
    }
    return current;
}

bool IsTappable(const Engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    const auto* selectable = object.GetComponent<Engine::Selectable>();
    return selectable && selectable->IsInteractableInHierarchy();
}

void CollectTextObjects(const Engine::GameObject& object, std::vector<const Engine::GameObject*>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (object.GetComponent<Engine::Text>()) out.push_back(&object);
    for (const auto& child : object.Children())
        CollectTextObjects(*child, out);
}

// The texts' key for a name several texts share: "A/B" with the nearest ancestor A that
// tells this one apart (what "tap A/B" finds), else the whole path.
std::string TextKey(Engine::GameObject& root, const Engine::GameObject& object,
                    const std::vector<const Engine::GameObject*>& texts) {
    const auto findsOnlyThis = [&](const std::string& path) {
        int found = 0;
        bool self = false;
        for (const auto* match : FindPath(root, path)) {
            if (std::find(texts.begin(), texts.end(), match) == texts.end()) continue;
            ++found;
            self = self || match == &object;
        }
        return found == 1 && self;
    };
    std::string full = object.Name();
    for (const auto* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        const std::string candidate = ancestor->Name() + "/" + object.Name();
        if (findsOnlyThis(candidate)) return candidate;
        full = ancestor->Name() + "/" + full;
        if (ancestor == &root) break;
    }
    return full;
}

void CollectTexts(Engine::GameObject& root, Json& texts) {
    std::vector<const Engine::GameObject*> objects;
    CollectTextObjects(root, objects);
    std::map<std::string, int> uses;
    for (const auto* object : objects)
        ++uses[object->Name()];
    for (const auto* object : objects) {
        const std::string key = uses[object->Name()] > 1 ? TextKey(root, *object, objects) : object->Name();
        if (!texts.contains(key)) texts[key] = object->GetComponent<Engine::Text>()->GetText();
    }
}

Json PrefsJson() {
    Json prefs = Json::object();
    if (!Engine::Prefs::HasCurrent()) return prefs;
    for (const auto& [key, value] : Engine::Prefs::Current().Snapshot()) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            prefs[key] = *number;
        else
            prefs[key] = std::get<std::string>(value);
    }
    return prefs;
}

} // namespace

Harness::Harness(Launcher launcher, HookBinder binder, std::ostream& out, std::ostream& err)
    : _launcher(std::move(launcher)), _binder(std::move(binder)), _out(out), _err(err) {
    Launch();
}

Harness::~Harness() = default;

void Harness::Launch() {
    _hooks = {};
    // A pinned wall clock runs on across the relaunch instead of restarting with the new frame loop.
    const auto now = Engine::WallClock::Now();
    _app.reset();
    if (Engine::WallClock::IsPinned()) Engine::WallClock::Set(now);
    _app = _launcher();
    _targetTime = 0;
    if (_online && _app->Reachability()) _app->Reachability()->online = *_online;
    _hooks = _binder ? _binder(*_app) : HarnessHooks{};
}

int Harness::Run(std::istream& script) {
    std::string line;
    while (!_quit && std::getline(script, line)) {
        if (!Execute(line)) return _quit ? 0 : 1;
    }
    return 0;
}

bool Harness::Fail(const std::string& message) {
    _err << "error: " << message << std::endl;
    return false;
}

bool Harness::Execute(const std::string& rawLine) {
    const auto hash = rawLine.find('#');
    std::istringstream in(rawLine.substr(0, hash));
    std::string command;
    if (!(in >> command)) return true;
    std::string arg;
    std::getline(in >> std::ws, arg);
    while (!arg.empty() && std::isspace(static_cast<unsigned char>(arg.back())))
        arg.pop_back();

    if (command == "advance") return AdvanceCommand(arg);
    if (command == "frames") return FramesCommand(arg);
    if (command == "wait-transfers") return WaitTransfers(arg);
    if (command == "tap") return arg.empty() ? Fail("tap needs a name") : TapName(arg);
    if (command == "tap-cell") return TapIndexed(_hooks.cellObject, arg, command);
    if (command == "tap-word") return TapIndexed(_hooks.wordObject, arg, command);
    if (command == "back") {
        Engine::Input::PressBack();
        return Frames(1);
    }
    if (command == "pause" || command == "resume") {
        _app->Pause(command == "pause");
        return true;
    }
    if (command == "online") return Online(arg);
    if (command == "key") return PressKey(arg);
    if (command == "dump") {
        _out << Dump() << std::endl;
        return true;
    }
    if (command == "screenshot") {
        if (arg.empty()) return Fail("screenshot needs a file");
        if (!_hooks.screenshot) return Fail("screenshot is not available yet");
        std::string error;
        return _hooks.screenshot(arg, error) ? true : Fail("screenshot " + arg + ": " + error);
    }
    if (command == "relaunch") {
        Launch();
        return true;
    }
    if (command == "events") return Events(arg);
    if (command == "upload") return Upload();
    if (command == "clock") return Clock(arg);
    if (command == "quit") {
        _quit = true;
        return false;
    }
    if (command == "expect") return Expect(arg);
    if (command == "pref") return Pref(arg);
    if (command == "ads") return Ads(arg);
    if (command == "setting") return Setting(arg);
    if (command == "notifications") return Notifications(arg);
    if (command == "consent") return Consent(arg);
    return Fail("unknown command: " + command);
}

bool Harness::AdvanceCommand(const std::string& arg) {
    double seconds = 0;
    if (!ParseSeconds(arg, MaxAdvanceSeconds, seconds))
        return Fail("advance needs seconds from 0 to " + Number(MaxAdvanceSeconds) + ": " + arg);
    return Advance(seconds);
}

bool Harness::FramesCommand(const std::string& arg) {
    long count = 0;
    if (!ParseCount(arg, MaxFrames, count))
        return Fail("frames needs a count from 0 to " + std::to_string(MaxFrames) + ": " + arg);
    return Frames(count);
}

// "wait-transfers [S]": frames run until no HTTP transfer has been in flight for a few frames,
// giving real servers real time between frames; more than S seconds of real time (10 by
// default) is an error.
bool Harness::WaitTransfers(const std::string& arg) {
    double limit = DefaultTransferWaitSeconds;
    if (!arg.empty() && !ParseSeconds(arg, MaxTransferWaitSeconds, limit))
        return Fail("wait-transfers needs a real-time limit from 0 to " + Number(MaxTransferWaitSeconds) +
                    " seconds: " + arg);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(limit);
    for (int quiet = 0; quiet < QuietFramesAfterTransfers;) {
        _app->Tick();
        if (Engine::Http::PendingCount() == 0) {
            ++quiet;
            continue;
        }
        quiet = 0;
        if (Clock::now() > deadline)
            return Fail("wait-transfers: " + std::to_string(Engine::Http::PendingCount()) +
                        " transfers still in flight after " + Number(limit) + " s");
        // Real time for the server: until a transfer has news, a frame's worth at most.
        Engine::Http::WaitForActivity(Engine::ManualClock::FrameSeconds);
    }
    return true;
}

bool Harness::Advance(double seconds) {
    // Frames never overshoot the requested time; what is left over carries into the
    // next advance, so "advance 0.69" then "advance 0.01" ends exactly at 0.7 s.
    auto& runtime = _app->Runtime();
    _targetTime = std::max(_targetTime, runtime.Time()) + seconds;
    while (runtime.Time() + Engine::ManualClock::FrameSeconds <= _targetTime + 1e-9)
        _app->Tick();
    return true;
}

bool Harness::Frames(long count) {
    for (long i = 0; i < count; ++i)
        _app->Tick();
    return true;
}

bool Harness::TapObject(Engine::GameObject* object, const std::string& what) {
    if (!object || !object->ActiveInHierarchy()) return Fail(what + " is not there or not active");
    const auto center = object->transform().ScreenRect().Center();
    Engine::Input::Tap(center);
    return Frames(1);
}

bool Harness::TapName(const std::string& name) {
    if (!_hooks.openWindows) return Fail("tap " + name + ": no window framework");
    auto windows = _hooks.openWindows();
    // Whatever is drawn above every window is searched first, as it is what a finger reaches.
    if (_hooks.overlayRoots)
        for (auto* root : _hooks.overlayRoots())
            windows.push_back({"", root});
    bool seen = false;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!it->root) continue;
        for (auto* object : FindPath(*it->root, name)) {
            if (IsTappable(*object)) return TapObject(object, "tap " + name);
            seen = true;
        }
    }
    return Fail("tap " + name + (seen ? ": not active or not interactable" : ": no such element"));
}

bool Harness::TapIndexed(const std::function<Engine::GameObject*(int)>& lookup, const std::string& arg,
                         const std::string& command) {
    if (!lookup) return Fail(command + " is not available yet");
    long index = 0;
    if (!ParseCount(arg, INT_MAX, index))
        return Fail(command + " needs an index from 0 to " + std::to_string(INT_MAX) + ": " + arg);
    return TapObject(lookup(static_cast<int>(index)), command + " " + arg);
}

bool Harness::Online(const std::string& arg) {
    if (arg != "on" && arg != "off") return Fail("online needs on or off: " + arg);
    if (!_app->Reachability()) return Fail("online is not available in this run");
    // The network belongs to the device: it stays as set across "relaunch".
    _online = arg == "on";
    _app->Reachability()->online = *_online;
    return true;
}

// A desktop key: the frame that sees it, then the one where the tap it stands for lands.
bool Harness::PressKey(const std::string& name) {
    using Engine::Input::Key;
    static const std::pair<const char*, Key> keys[] = {
        {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down}, {"h", Key::H}, {"f1", Key::F1}};
    for (const auto& [keyName, key] : keys) {
        if (name != keyName) continue;
        Engine::Input::PressKey(key);
        return Frames(2);
    }
    return Fail("key needs left, right, up, down, h or f1: " + name);
}

std::string Harness::Dump() const {
    Json dump = Json::object();
    dump["time"] = _app->Runtime().Time();
    Json windows = Json::array();
    Json texts = Json::object();
    if (_hooks.openWindows) {
        const auto open = _hooks.openWindows();
        for (const auto& window : open)
            windows.push_back(window.className);
        if (!open.empty() && open.back().root) CollectTexts(*open.back().root, texts);
    }
    dump["windows"] = std::move(windows);
    dump["prefs"] = PrefsJson();
    dump["store"] = {{"damaged", _app->Prefs().WasDamaged()}, {"save_failing", _app->Prefs().SaveFailing()}};
    const auto level = _hooks.levelJson ? _hooks.levelJson() : std::nullopt;
    dump["level"] = level ? Json::parse(*level) : Json(nullptr);
    dump["texts"] = std::move(texts);
    // What the game knows of the network (the last probe and the device's reachability).
    dump["online"] = VxCore::Tools::ConnectionChecker::IsOnline();
    // Addresses handed to the system this run: the support mail, the terms and privacy pages.
    dump["opened_urls"] = _app->UrlOpener() ? Json(_app->UrlOpener()->opened) : Json::array();
    dump["ads"] = AdsJson(_hooks.mediation ? _hooks.mediation() : nullptr);
    dump["notifications"] = NotificationsJson();
    dump["consent"] = ConsentStateName();
    if (_hooks.dumpMembers)
        for (const auto& [name, value] : _hooks.dumpMembers())
            dump[name] = Json::parse(value);
    return dump.dump();
}

// "setting KEY VALUE" sets one run setting (a JSON value) for the launches that follow: it takes
// effect at the next relaunch, as an edited settings file would.
bool Harness::Setting(const std::string& rest) {
    const auto space = rest.find(' ');
    if (space == std::string::npos) return Fail("setting needs a key and a value: " + rest);
    try {
        Engine::Settings::SetCurrent(
            Engine::Settings::Current().With(rest.substr(0, space), rest.substr(space + 1)));
    } catch (const Engine::SettingsError& e) {
        return Fail(e.what());
    }
    return true;
}

// Our addition for scenario files: "pref KEY VALUE" stores a player value (a JSON integer or
// string), as a stored game would have it; "pref KEY null" removes it.
bool Harness::Pref(const std::string& rest) {
    const auto space = rest.find(' ');
    if (space == std::string::npos) return Fail("pref needs a key and a value: " + rest);
    const std::string key = rest.substr(0, space);
    const Json value = Json::parse(rest.substr(space + 1), nullptr, false);
    auto& store = _app->Prefs();
    if (value.is_number_integer())
        store.SetInt(key, value.get<std::int32_t>());
    else if (value.is_string())
        store.SetString(key, value.get<std::string>());
    else if (value.is_null())
        store.DeleteKey(key);
    else
        return Fail("pref " + key + ": the value must be an integer, a string or null");
    return true;
}

// Our addition for scenario files: "expect /json/pointer <json value>" checks the dump;
// null also matches a member that is not there.
bool Harness::Expect(const std::string& rest) {
    const auto space = rest.find(' ');
    if (rest.empty() || rest[0] != '/' || space == std::string::npos)
        return Fail("expect needs a JSON pointer and a value: " + rest);
    const std::string pointer = rest.substr(0, space);
    const Json wanted = Json::parse(rest.substr(space + 1), nullptr, false);
    if (wanted.is_discarded()) return Fail("expect: the value is not JSON: " + rest.substr(space + 1));
    const Json dump = Json::parse(Dump());
    Json actual;
    try {
        actual = dump.at(Json::json_pointer(pointer));
    } catch (const std::exception&) {
        // "null" also stands for a member the dump leaves out (a key not in the store).
        if (wanted.is_null()) return true;
        return Fail("expect " + pointer + ": not in the dump");
    }
    if (actual != wanted)
        return Fail("expect " + pointer + ": wanted " + wanted.dump() + ", got " + actual.dump());
    return true;
}

// Our addition: "events [BACKEND]" prints the analytics outbox as one line of JSON.
bool Harness::Events(const std::string& backend) {
    if (!_hooks.eventsJson) return Fail("events is not available in this run");
    _out << _hooks.eventsJson(backend) << std::endl;
    return true;
}

// Our addition: "upload" makes the in-house uploader send now.
bool Harness::Upload() {
    if (!_hooks.upload || !_hooks.upload()) return Fail("upload: no uploader in this run");
    return true;
}

// Our addition: "clock +S" (or -S) moves the wall clock the game reads; "clock set ISO-TIME" sets it.
bool Harness::Clock(const std::string& rest) {
    if (rest.rfind("set ", 0) == 0) {
        const auto time = ParseUtcTime(rest.substr(4));
        if (!time) return Fail("clock set needs a time like 2026-01-01T00:00:00Z: " + rest.substr(4));
        Engine::WallClock::Set(*time);
        return true;
    }
    char* end = nullptr;
    const double seconds = std::strtod(rest.c_str(), &end);
    if (rest.empty() || (rest[0] != '+' && rest[0] != '-') || *end != '\0')
        return Fail("clock needs +SECONDS or set ISO-TIME: " + rest);
    Engine::WallClock::Move(seconds);
    return true;
}

} // namespace App
