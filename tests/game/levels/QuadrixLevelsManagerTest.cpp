/*
 * Runs the levels manager with a content manager that takes level packs from a loopback server or
 * from enciphered files on disk, and checks which level opens, what is saved and how many
 * downloads it costs. A lookup whose pack is not in memory answers NotFound and sets the loading
 * going; the tests tick until the pack appears in the manager's static map, then ask again.
 * StartLevel and StartTutor end in an entry in RecordingWindows, in a loading dialog that waits
 * for the pack, or in the end-of-levels dialog. Remote values are read from fixture fields, so a
 * test can change them between two calls. Keys such as p2_50 name the pack and the position, which
 * shows exactly which entry was picked.
 */
#include "game/Levels/QuadrixLevelsManager.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Device/ScriptedDevice.h"
#include "engine/Io/Prefs.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Scene.h"
#include "framework/AppData/AppData.h"
#include "framework/Localization/LocaleTool.h"
#include "framework/Windows/LevelsDialogs.h"
#include "framework/Windows/LoadingDialog.h"
#include "framework/Windows/Menu/EndOfLevelsDialog.h"
#include "framework/Windows/Menu/MainWindow.h"
#include "framework/Windows/WindowManager.h"
#include "game/Data/QuadrixDataManager.h"
#include "tests/engine/io/LoopbackServer.h"
#include "tests/framework/datamanager/ContentTestSupport.h"
#include "tests/support/DialogFrame.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <set>
#include <utility>

namespace {

using namespace Quadrix;
using VxCore::AppData;
using VxCore::Windows::WindowManager;
using State = VxCore::GameplayStrategy::Levels::LevelInfoResultState;
using Manager = QuadrixLevelsManager;

// A playable 2 x 2 record; the key tells which pack entry it is.
nlohmann::ordered_json Record() {
    // The field is in lower case on purpose: a lookup is expected to give "ABCD". In the
    // initialiser, pairs that begin with a string make an object, while {{0, 1}} stays an array
    // with one word.
    return {{"complexity", 0}, {"field", "abcd"}, {"size", 2}, {"words", {{0, 1}}}};
}

// Entries listed in `bad` break the content rules (a word off the grid).
std::string Pack(const std::string& prefix, int count, const std::set<int>& bad = {}) {
    // The ordered kind matters, because a level is found by its position in the pack. A plain json
    // object sorts its keys, which would put p1_10 before p1_2.
    nlohmann::ordered_json pack = nlohmann::ordered_json::object();
    for (int k = 0; k < count; ++k) {
        auto record = Record();
        // A 2 x 2 grid has cells 0 to 3, so cell 9 is off it. The record is still well-formed
        // JSON, so the rest of the pack can be read.
        if (bad.count(k)) record["words"] = {{0, 9}};
        pack[prefix + std::to_string(k)] = record;
    }
    return pack.dump();
}

// Notes which window the manager asks for without opening one, so the real window stack holds
// nothing but dialogs and the main window.
class RecordingWindows final : public IQuadrixLevelWindows {
public:
    void ShowGameStartInterstitial(std::function<void()> closed) override {
        ++interstitials;
        // By default the advert closes within the call, so StartLevel has recorded its window by
        // the time it returns. Holding the callback back lets a test look at the state while the
        // advert is still up.
        if (holdInterstitial)
            pendingClose = std::move(closed);
        else
            closed();
    }
    void OpenGameWindow(int index, const QuadrixLevelInfo& info,
                        std::optional<QuadrixLevelData> data) override {
        // The key is copied out, so the entry stays valid after the level info it came from is
        // gone.
        opened.push_back({"game", index, info.Key(), data.has_value()});
    }
    void OpenTutorialWindow(int index, const QuadrixLevelInfo& info,
                            std::optional<QuadrixLevelData> data) override {
        opened.push_back({"tutorial", index, info.Key(), data.has_value()});
    }
    struct Opened {
        std::string window;
        int index;
        std::string key;
        bool hasData;
    };
    std::vector<Opened> opened;
    int interstitials = 0;
    bool holdInterstitial = false;
    // A callback kept here holds the windows binder in turn, so a test moves it out before calling
    // it and leaves nothing behind.
    std::function<void()> pendingClose;
};

// Registers a minimal template under the simple name of the window type, the same name OpenWindows
// reports. Each load builds a new root with the dialog component, its frame and a close button
// wired to it.
template <typename T> void RegisterDialog() {
    Engine::Resources::Register(WindowManager::SimpleTypeName(typeid(T)), [] {
        auto root = Engine::GameObject::Make(WindowManager::SimpleTypeName(typeid(T)));
        auto& dialog = root->template AddComponent<T>();
        Engine::GameObject& close = BuildDialogFrame(*root, dialog).AddChild("_closeButton");
        close.AddComponent<Engine::Image>();
        dialog.SetCloseButton(close.AddComponent<Engine::Button>());
        return root;
    });
}

// Gives each test its own preferences file, device, server, content manager and levels manager,
// with 300 levels on the server in three packs.
class LevelsManagerTest : public ContentTest {
protected:
    void SetUp() override {
        // The base goes first, because the preferences file is placed in the data folder it
        // provides.
        ContentTest::SetUp();
        _prefs = std::make_unique<Engine::Prefs>(_data.Path() / "prefs.db");
        Engine::Prefs::SetCurrent(_prefs.get());
        _device = std::make_shared<Engine::ScriptedDevice>();
        Engine::DeviceServices::SetCurrent({_device, nullptr, nullptr});
        VxCore::Tools::LocaleTool::Reset();
        // The loaded packs are static and outlive a manager. Left over from an earlier test, they
        // would answer lookups that are expected to reach the server.
        Manager::ResetLevels();

        Engine::GameObject& windows = Engine::GameObject::Create("Windows");
        Engine::GameObject::Create("WindowManager").AddComponent<WindowManager>().SetWindowsParent(windows);
        RegisterDialog<VxCore::Windows::LoadingDialog>();
        RegisterDialog<VxCore::Windows::EndOfLevelsDialog>();

        _server = std::make_unique<LoopbackServer>([this](const std::string& request) {
            // "GET " takes four characters and substr(4) throws on anything shorter, so such a
            // request is turned away first. The path then runs to the next space: "GET
            // /QX//EN/1.0/1.json HTTP/1.1" gives "/QX//EN/1.0/1.json".
            if (request.size() < 4) return LoopbackServer::Response(400, "");
            const auto path = request.substr(4, request.find(' ', 4) - 4);
            // Serve can change the map while the server is answering, so both sides take the lock.
            std::lock_guard lock(_servedMutex);
            const auto it = _served.find(path);
            // A path that was not served gets a 404 with an empty body, which is how a test makes
            // a pack unavailable.
            return LoopbackServer::Response(it == _served.end() ? 404 : 200,
                                            it == _served.end() ? "" : it->second);
        });
        // Three packs of 100 match _levelsCount, so the last playable index, 299, is the last
        // entry of pack 3.
        Serve(1, "p1_", 100);
        Serve(2, "p2_", 100);
        Serve(3, "p3_", 100);
        _content = std::make_unique<QuadrixDataManager>();
        _content->SetRemoteValueReader([this](std::string_view key) -> std::string {
            // The address already ends in a slash and the requests carry another after it, hence
            // the double slash in the paths the tests use.
            if (key == "levels_url") return _server->Url("/QX/");
            if (key == "levels_version") return "1.0";
            return {};
        });
        // The manager gets a plain pointer to the content manager, which must therefore outlive
        // it; TearDown resets the manager first.
        _manager = std::make_unique<Manager>(_content.get(), _windows,
                                             std::make_shared<VxCore::Windows::LevelsDialogs>());
        // The lambdas read the fields at the time of the call, so a test may set _startLevels or
        // _initialized after the manager has been built.
        _manager->SetRemoteValues({[this] { return _levelsCount; }, [this] { return _startLevels; },
                                   [this] { return _fetched; }, [this] { return _initialized; }});
    }
    void TearDown() override {
        // Taken down against the order of creation: the manager before the content it points to,
        // and the content before the server it downloads from.
        _manager.reset();
        _content.reset();
        _server.reset();
        Manager::ResetLevels();
        Engine::Resources::Clear();
        Engine::DeviceServices::Reset();
        VxCore::Tools::LocaleTool::Reset();
        // Unset before the object is destroyed, so the current preferences never point at freed
        // memory.
        Engine::Prefs::SetCurrent(nullptr);
        _prefs.reset();
        ContentTest::TearDown();
    }

    void Serve(int pack, const std::string& prefix, int count, const std::string& lang = "EN",
               const std::set<int>& bad = {}) {
        std::lock_guard lock(_servedMutex);
        // Replaces whatever was served at that path, so a test can swap one of the packs from
        // SetUp for a shorter or broken one. The language is in upper case here, though the
        // manager calls it "en".
        _served["/QX//" + lang + "/1.0/" + std::to_string(pack) + ".json"] = Pack(prefix, count, bad);
    }
    void Cache(int pack, const std::string& prefix, int count) {
        // The version must equal the levels_version value from SetUp, or the file would belong to
        // another version and not count as a cached copy.
        WriteEnciphered(VxCore::ADataManager::LocalLevelFile("en", "1.0", pack), Pack(prefix, count));
    }
    int RequestsFor(const std::string& path) {
        int n = 0;
        // rfind with position 0 matches at the start alone. The space after the path stops it from
        // matching a longer one, and each true comparison adds 1.
        for (const auto& request : _server->Requests())
            n += request.rfind("GET " + path + " ", 0) == 0;
        return n;
    }
    bool HasPack(int pack, const std::string& lang = "en") {
        const auto& levels = Manager::Levels();
        // The language has no entry until one of its packs has arrived, so that case answers false
        // as well.
        const auto packs = levels.find(lang);
        return packs != levels.end() && packs->second.count(pack);
    }
    // Looks the level up; when its pack is missing, once more after the pack has arrived.
    Manager::Result Lookup(int index, const std::string& lang = "en") {
        auto result = _manager->GetLevelByIndex(lang, index);
        // Succeed and EndOfLevels are final. NotFound may just mean that the pack is on its way,
        // so the wait is for that pack: index 150 gives 150 / 100 + 1 = 2. If the pack is already
        // there, or never comes, the second answer stands, NotFound included.
        if (result.State != State::NotFound) return result;
        TickUntil([&] { return HasPack(index / 100 + 1, lang); });
        return _manager->GetLevelByIndex(lang, index);
    }
    // Listed from the bottom up: a dialog over the main window gives "MainWindow" and then the
    // dialog's name.
    std::vector<std::string> OpenWindows() {
        std::vector<std::string> names;
        for (const auto& w : WindowManager::Instance()->OpenedWindows())
            names.push_back(w->TypeName());
        return names;
    }
    static std::string StartLevels(int count) {
        // Ordered for the same reason as in Pack: start0 has to be level 0.
        nlohmann::ordered_json levels = nlohmann::ordered_json::object();
        for (int k = 0; k < count; ++k)
            levels["start" + std::to_string(k)] = Record();
        return levels.dump();
    }

    Engine::Scene _scene;
    std::unique_ptr<Engine::Prefs> _prefs;
    std::shared_ptr<Engine::ScriptedDevice> _device;
    std::unique_ptr<LoopbackServer> _server;
    // Guards _served, which the server's handler and the tests both use.
    std::mutex _servedMutex;
    std::map<std::string, std::string> _served;
    std::unique_ptr<QuadrixDataManager> _content;
    std::shared_ptr<RecordingWindows> _windows = std::make_shared<RecordingWindows>();
    std::unique_ptr<Manager> _manager;
    int _levelsCount = 300;
    // JSON text shaped like a pack; empty means that there are no start levels.
    std::string _startLevels;
    // Once the values count as fetched, the start levels are parsed a single time and kept; before
    // that, each lookup parses them again.
    bool _fetched = true;
    bool _initialized = true;
};

TEST_F(LevelsManagerTest, LevelIsAnEntryOfPackIndexOverAHundredPlusOne) {
    const struct {
        int index;
        const char* key;
    } cases[] = {{0, "p1_0"}, {99, "p1_99"}, {100, "p2_0"}, {299, "p3_99"}};
    // The indices sit on the pack borders: 99 / 100 + 1 is still pack 1, 100 / 100 + 1 is pack 2
    // at position 0, and 299 is position 99 of pack 3.
    for (const auto& c : cases) {
        const auto result = Lookup(c.index);
        ASSERT_EQ(result.State, State::Succeed) << c.index;
        EXPECT_EQ(result.LevelInfo->Key(), c.key);
        // Normalised on arrival.
        EXPECT_EQ(result.LevelInfo->Field, "ABCD");
    }
    // Levels 0 and 99 share pack 1, so looking up both costs one download.
    EXPECT_EQ(RequestsFor("/QX//EN/1.0/1.json"), 1);
}

TEST_F(LevelsManagerTest, IndexAtLevelsCountIsTheEndWithoutAnyRequest) {
    // Loads pack 3 first, so the request count taken next is settled and a request caused by index
    // 300 would stand out.
    EXPECT_EQ(Lookup(299).State, State::Succeed);
    const auto requests = _server->Requests().size();
    const auto result = _manager->GetLevelByIndex("en", 300);
    EXPECT_EQ(result.State, State::EndOfLevels);
    EXPECT_FALSE(result.LevelInfo);
    // A stray request would go out in the background, so it gets some time to show up before the
    // count is compared.
    TickFor(0.2);
    EXPECT_EQ(_server->Requests().size(), requests);
}

TEST_F(LevelsManagerTest, FetchedStartLevelsShadowTheFirstEntriesOfEnglishPacks) {
    _startLevels = StartLevels(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Lookup(i).LevelInfo->Key(), "start" + std::to_string(i));
    // The start levels cover positions 0 to 2 and do not push the pack along: index 3 is p1_3, not
    // p1_0.
    EXPECT_EQ(Lookup(3).LevelInfo->Key(), "p1_3");
    // Kept once fetched: a later value is not read.
    _startLevels = StartLevels(1);
    // The new value holds start0 alone, so reading it again would have given p1_2.
    EXPECT_EQ(Lookup(2).LevelInfo->Key(), "start2");
}

TEST_F(LevelsManagerTest, StartLevelsAreIgnoredForOtherLanguages) {
    _startLevels = StartLevels(3);
    // SetUp serves English packs only, so the Russian one is added here.
    Serve(1, "ru1_", 100, "RU");
    EXPECT_EQ(Lookup(0, "ru").LevelInfo->Key(), "ru1_0");
}

TEST_F(LevelsManagerTest, BeforeTheFetchStartLevelsAreParsedOnEveryLookup) {
    _fetched = false;
    _startLevels = StartLevels(3);
    EXPECT_EQ(Lookup(2).LevelInfo->Key(), "start2");
    // With two entries left, index 2 is no longer covered and falls through to the pack. This
    // shows that the earlier parse was not kept.
    _startLevels = StartLevels(2);
    EXPECT_EQ(Lookup(2).LevelInfo->Key(), "p1_2");
}

TEST_F(LevelsManagerTest, UnreadableStartLevelsCountAsNone) {
    _startLevels = "{not json";
    // Broken text is logged as an error, and the lookup goes on to the pack as if the value were
    // empty.
    EXPECT_EQ(Lookup(0).LevelInfo->Key(), "p1_0");
    EXPECT_FALSE(_errors.empty());
}

TEST_F(LevelsManagerTest, NegativeIndexIsTheFirstLevel) {
    // Setting, reading and looking up may each be the step that brings -1 to the first level; the
    // test fixes the outcome alone.
    _manager->SetCurrentLangLevelIndex(-1);
    EXPECT_EQ(Lookup(_manager->GetCurrentLangLevelIndex()).LevelInfo->Key(), "p1_0");
}

// A cached copy cut short (here one level) is stale once a level past its end is asked for.
TEST_F(LevelsManagerTest, CachedPackTooShortForTheLevelIsFetchedAgain) {
    Cache(1, "old_", 1);
    // Position 0 exists in the one-entry copy, so the disk answers and the server is not asked.
    EXPECT_EQ(Lookup(0).LevelInfo->Key(), "old_0");
    EXPECT_TRUE(_server->Requests().empty());
    EXPECT_EQ(_manager->GetLevelByIndex("en", 1).State, State::NotFound);
    // HasPack would be true at once here, since the short copy is already in memory. The size
    // shows when the server's pack has replaced it.
    ASSERT_TRUE(TickUntil([&] { return Manager::Levels().at("en").at(1).size() == 100; }));
    const auto result = _manager->GetLevelByIndex("en", 1);
    ASSERT_EQ(result.State, State::Succeed);
    EXPECT_EQ(result.LevelInfo->Key(), "p1_1");
    EXPECT_EQ(RequestsFor("/QX//EN/1.0/1.json"), 1);
}

// The server itself has no more levels in the pack: they are moved past like unplayable ones,
// and the pack is not fetched again and again.
TEST_F(LevelsManagerTest, LevelsPastTheEndOfAShortServerPackAreMovedPast) {
    Serve(1, "p1_", 10);
    // A pack of 10 ends at position 9, so index 10 is the first one missing.
    _manager->SetCurrentLangLevelIndex(10);
    _manager->StartLevel();
    // The loading dialog waits for pack 1, moves past its missing levels, then waits for pack 2.
    ASSERT_TRUE(TickUntil([&] { return !_windows->opened.empty(); }));
    ASSERT_EQ(_windows->opened.size(), 1u);
    EXPECT_EQ(_windows->opened[0].key, "p2_0");
    EXPECT_EQ(_windows->opened[0].index, 100);
    // The stored index moves to the start of the next pack, so the gap is not walked through again
    // at the next start.
    EXPECT_EQ(_manager->GetCurrentLangLevelIndex(), 100);
    // Moving past the gap does not cost the levels before it.
    EXPECT_EQ(Lookup(9).LevelInfo->Key(), "p1_9");
    TickFor(0.3);
    EXPECT_EQ(RequestsFor("/QX//EN/1.0/1.json"), 1);
}

// One broken record costs its level only: the pack is used, the player's index moves past it
// (logged once), and no lookup downloads the pack again.
TEST_F(LevelsManagerTest, LevelThatCantBePlayedIsMovedPastWithoutDownloadingAgain) {
    Serve(1, "p1_", 100, "EN", {5, 6});
    _manager->SetCurrentLangLevelIndex(5);
    // State saved on level 5, which must not be laid over level 7, the one that opens.
    AppData::SetCurrentLevelProgress(std::string(R"({"ac":2})"));
    std::vector<std::string> warnings;
    // Collects warnings alone, so their number can be compared exactly: two for the broken records
    // 5 and 6 and one for the move from 5 to 7.
    Engine::Log::SetSink([&](Engine::Log::Level level, const std::string& text) {
        if (level == Engine::Log::Level::Warning) warnings.push_back(text);
    });
    _manager->StartLevel();
    // The loading dialog starts the level once the pack is in.
    ASSERT_TRUE(TickUntil([&] { return !_windows->opened.empty(); }));
    ASSERT_EQ(_windows->opened.size(), 1u);
    EXPECT_EQ(_windows->opened[0].key, "p1_7");
    EXPECT_EQ(_windows->opened[0].index, 7);
    EXPECT_FALSE(_windows->opened[0].hasData) << "the saved state belonged to the skipped level";
    EXPECT_EQ(_manager->GetCurrentLangLevelIndex(), 7);
    // One line for each broken record as the pack is read, one for the move.
    EXPECT_EQ(warnings.size(), 3u) << ::testing::PrintToString(warnings);
    // A direct lookup does not move on: it keeps answering NotFound for a broken level. Since the
    // pack is in memory, that must not be taken for a missing pack and start a download.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(_manager->GetLevelByIndex("en", 5).State, State::NotFound);
    // The index is already 7, so a second start opens level 7 again with no new move and no new
    // warning.
    _manager->StartLevel();
    TickFor(0.3);
    EXPECT_EQ(_windows->opened.size(), 2u);
    EXPECT_EQ(RequestsFor("/QX//EN/1.0/1.json"), 1);
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(LevelsManagerTest, StartingLevel97AsksAheadForPackTwoTwiceWhenItIsNotCached) {
    // With pack 1 on disk, the requests counted below come from the look-ahead alone.
    Cache(1, "p1_", 100);
    _manager->SetCurrentLangLevelIndex(97);
    // Pack 1 is read from the cache during the first lookup; the second finds it: no dialog.
    _manager->StartLevel();
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
    ASSERT_EQ(_windows->opened.size(), 1u);
    EXPECT_EQ(_windows->opened[0].key, "p1_97");
    // Level 97 is near enough to the end of pack 1 for the look-ahead to reach pack 2 (101 / 100 +
    // 1 = 2). Both ahead lookups miss while nothing has arrived, and each sends its own request.
    ASSERT_TRUE(TickUntil([&] { return RequestsFor("/QX//EN/1.0/2.json") == 2; }));
    TickUntil([&] { return HasPack(2); });
    // Time for a further request to appear once pack 2 is in memory; the count has to stay at 2.
    TickFor(0.2);
    EXPECT_EQ(RequestsFor("/QX//EN/1.0/2.json"), 2);
}

TEST_F(LevelsManagerTest, StartingLevel97AsksAheadOnceWhenPackTwoIsCached) {
    Cache(1, "p1_", 100);
    Cache(2, "p2_", 100);
    _manager->SetCurrentLangLevelIndex(97);
    // The answer is NotFound, yet the call has put pack 1 in memory, so the StartLevel below finds
    // its level straight away.
    EXPECT_EQ(_manager->GetLevelByIndex("en", 97).State, State::NotFound); // read from the cache
    _manager->StartLevel();
    // The first ahead request delivered pack 2 from the cache at once; 101 found it in memory.
    EXPECT_TRUE(HasPack(2));
    TickFor(0.3);
    EXPECT_TRUE(_server->Requests().empty());
}

TEST_F(LevelsManagerTest, StartLevelStoresTheKeyAndOpensTheGameWindowAfterTheInterstitial) {
    Cache(1, "p1_", 100);
    _manager->SetCurrentLangLevelIndex(5);
    // The stored key matches the level about to start, which is what lets the saved progress
    // through; hasData below depends on it.
    AppData::SetCurrentLevelId(std::string("p1_5"));
    AppData::SetCurrentLevelProgress(std::string(R"({"ac":2,"hs":1})"));
    // Called for its effect, bringing pack 1 from disk into memory; the answer does not matter.
    _manager->GetLevelByIndex("en", 5);
    _windows->holdInterstitial = true;
    _manager->StartLevel();
    // The key is stored before the advert has closed, while the window waits for the callback.
    EXPECT_EQ(AppData::CurrentLevelId(), "p1_5");
    EXPECT_EQ(_windows->interstitials, 1);
    EXPECT_TRUE(_windows->opened.empty());
    // Called once and let go, as the advert service does (the callback holds the windows binder).
    std::exchange(_windows->pendingClose, {})();
    ASSERT_EQ(_windows->opened.size(), 1u);
    EXPECT_EQ(_windows->opened[0].window, "game");
    EXPECT_EQ(_windows->opened[0].index, 5);
    EXPECT_TRUE(_windows->opened[0].hasData);
}

TEST_F(LevelsManagerTest, StartLevelPastTheLastLevelShowsTheEndOfLevelsDialog) {
    // Equal to _levelsCount, so one past the last index, 299.
    _manager->SetCurrentLangLevelIndex(300);
    _manager->StartLevel();
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"EndOfLevelsDialog"});
    EXPECT_TRUE(_windows->opened.empty());
}

TEST_F(LevelsManagerTest, StartTutorWaitsForThePackAndOpensTheTutorialWhenItArrives) {
    _manager->StartTutor();
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"LoadingDialog"});
    // The pack comes from the server: the dialog closes and the tutorial opens by itself.
    ASSERT_TRUE(TickUntil([&] { return HasPack(1); }));
    // The dialog needs some time to close after the pack arrives, and the tutorial opens without
    // another call from the test.
    TickFor(0.5);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
    ASSERT_EQ(_windows->opened.size(), 1u);
    EXPECT_EQ(_windows->opened[0].window, "tutorial");
    EXPECT_EQ(_windows->opened[0].key, "p1_0");
    EXPECT_FALSE(_windows->opened[0].hasData);
    // The tutorial opens with no advert before it, unlike a level begun with StartLevel.
    EXPECT_EQ(_windows->interstitials, 0);
}

// Closing a level's dialog always leaves a window to act on: the one beneath, else the main window.
struct DialogCase {
    // Also becomes the suffix of the test's name, so it may hold letters and digits but no spaces.
    const char* name;
    bool tutorial;       // StartTutor (as at first start), else StartLevel
    int index;           // 0: the pack is not served; 300: past the last level
    bool mainWindowOpen; // the main window is already beneath the dialog
    // Type name of the dialog expected on top of the stack.
    const char* dialog;
};

// Found by GoogleTest when it reports a parameter; without it a failing case would be printed as
// raw bytes.
void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class ClosedLevelDialog : public LevelsManagerTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(ClosedLevelDialog, LeavesAWindowToActOn) {
    const auto& c = GetParam();
    // A root with the bare component is enough, because the test looks at window names alone.
    Engine::Resources::Register("MainWindow", [] {
        auto root = Engine::GameObject::Make("MainWindow");
        root->AddComponent<VxCore::Windows::MainWindow>();
        return root;
    });
    {
        // The block ends the lock before any ticking. Held longer, it would keep the server's
        // handler waiting and no request would be answered.
        std::lock_guard lock(_servedMutex);
        _served.clear(); // the server is there but has nothing
    }
    if (c.mainWindowOpen) WindowManager::Show<VxCore::Windows::MainWindow>(true);
    _manager->SetCurrentLangLevelIndex(c.index);
    if (c.tutorial)
        _manager->StartTutor();
    else
        _manager->StartLevel();
    // The stack is compared as a whole, so the dialog has to lie directly on the main window, or
    // stand alone when none was open.
    const auto beneath =
        c.mainWindowOpen ? std::vector<std::string>{"MainWindow"} : std::vector<std::string>{};
    auto withDialog = beneath;
    withDialog.push_back(c.dialog);
    ASSERT_EQ(OpenWindows(), withDialog);
    TickFor(1);
    Engine::Input::PressBack();
    TickFor(0.6);
    // One expected result for both starting points: a main window that was already there is not
    // opened a second time, and one that was missing is opened.
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"MainWindow"});
    EXPECT_TRUE(_windows->opened.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ClosedLevelDialog,
    ::testing::Values(DialogCase{"TutorWaitingForAPack", true, 0, false, "LoadingDialog"},
                      DialogCase{"TutorPastTheLastLevel", true, 300, false, "EndOfLevelsDialog"},
                      DialogCase{"LevelWaitingForAPack", false, 0, false, "LoadingDialog"},
                      DialogCase{"OverTheMainWindow", false, 0, true, "LoadingDialog"},
                      DialogCase{"EndOverTheMainWindow", false, 300, true, "EndOfLevelsDialog"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelsManagerTest, IncreaseLevelMovesTheLanguageIndexAndTheTotalAndDropsTheProgress) {
    AppData::SetCurrentLevelProgress(std::string("{}"));
    _manager->IncreaseLevel();
    // The map has an entry for the language played and none for the others; the total is kept
    // apart from it.
    EXPECT_EQ(AppData::LangLevelIndices(), (std::map<std::string, int>{{"en", 1}}));
    EXPECT_EQ(AppData::TotalLevelIndex(), 1);
    EXPECT_EQ(AppData::CurrentLevelProgress(), "");
    EXPECT_EQ(_manager->GetCurrentLangLevelIndex(), 1);
}

// The saved state carries no level key of its own: the key stored when its level started says
// whose it is, and another level's state is dropped instead of being laid over this level.
TEST_F(LevelsManagerTest, SavedStateIsRestoredOnlyOnTheLevelItWasSavedOn) {
    Cache(1, "p1_", 100);
    // Puts pack 1 in memory, so each StartLevel in the loop records its window before it returns
    // and needs no ticking.
    _manager->GetLevelByIndex("en", 0);
    struct Case {
        const char* storedId;
        bool restored;
    };
    // The three cases are the level's own key, a neighbour's key and no key at all; just the first
    // may restore the state.
    for (const Case& c : {Case{"p1_3", true}, Case{"p1_2", false}, Case{"", false}}) {
        SCOPED_TRACE(c.storedId);
        _windows->opened.clear();
        // Set again in each round, along with the key and the progress, so a round does not depend
        // on what the one before left.
        _manager->SetCurrentLangLevelIndex(3);
        AppData::SetCurrentLevelId(std::string(c.storedId));
        AppData::SetCurrentLevelProgress(std::string(R"({"ac":2,"hs":1})"));
        _manager->StartLevel();
        ASSERT_EQ(_windows->opened.size(), 1u);
        EXPECT_EQ(_windows->opened[0].key, "p1_3");
        EXPECT_EQ(_windows->opened[0].hasData, c.restored);
        // State that is not restored is also wiped from storage, so it can't turn up on a later
        // level.
        EXPECT_EQ(AppData::CurrentLevelProgress().empty(), !c.restored);
        EXPECT_FALSE(_prefs->HasPendingChanges()) << "the key and the dropped state reach disk together";
    }
}

// Finishing a level is one flush: the next index, the total, the dropped saved state and, from
// the level that moves the index past 1, the end of the tutorial.
TEST_F(LevelsManagerTest, IncreaseLevelWritesEverythingInOneFlush) {
    // From 0 the index becomes 1 and the tutorial is still open; from 1 it becomes 2, which is
    // past 1, and the tutorial ends.
    for (const auto& [before, tutorFinished] : {std::pair{0, false}, std::pair{1, true}}) {
        SCOPED_TRACE(before);
        _manager->SetCurrentLangLevelIndex(before);
        AppData::SetCurrentLevelProgress(std::string(R"({"ac":1,"hs":3})"));
        _manager->IncreaseLevel();
        // Checked right after the call with no tick between, so the write can't have been left for
        // later.
        EXPECT_FALSE(_prefs->HasPendingChanges());
        EXPECT_EQ(_manager->GetCurrentLangLevelIndex(), before + 1);
        EXPECT_EQ(AppData::CurrentLevelProgress(), "");
        EXPECT_EQ(AppData::TutorFinished(), tutorFinished);
    }
}

TEST_F(LevelsManagerTest, UnreadableSavedProgressGivesNoLevelData) {
    AppData::SetCurrentLevelProgress(std::string("garbage"));
    // Text that can't be parsed gives an empty result, not level data with default values, so the
    // level starts afresh.
    EXPECT_FALSE(_manager->GetLevelDataByIndex(0));
    AppData::SetCurrentLevelProgress(std::string(R"({"ac":3})"));
    ASSERT_TRUE(_manager->GetLevelDataByIndex(0));
    EXPECT_EQ(_manager->GetLevelDataByIndex(0)->AttemptsCount(), 3);
}

TEST_F(LevelsManagerTest, GermanDeviceGetsEnglishContent) {
    // With the default settings English is the one language offered, so a German device falls back
    // to it, and the choice is stored.
    _device->locale = "de_DE";
    EXPECT_EQ(_manager->GetContentLanguage(), "en");
    EXPECT_EQ(AppData::ContentLanguage(), "en");
}

TEST_F(LevelsManagerTest, InitWaitsForTheRemoteDefaultsThenFetchesTheCurrentPack) {
    _initialized = false;
    _manager->Init();
    // Time for an early request to appear. Init must ask for no pack while the remote defaults are
    // not in.
    TickFor(0.2);
    EXPECT_TRUE(_server->Requests().empty());
    _initialized = true;
    EXPECT_TRUE(TickUntil([&] { return HasPack(1); }));
}

TEST_F(LevelsManagerTest, ChangingContentLanguageKeepsEachLanguagesIndexAndDropsTheProgress) {
    _manager->SetCurrentLangLevelIndex(7);
    AppData::SetCurrentLevelProgress(std::string("{}"));
    _manager->SetContentLanguage("ru");
    // Russian has had no index yet, so it starts at 0 while the English 7 stays stored.
    EXPECT_EQ(_manager->GetCurrentLangLevelIndex(), 0);
    EXPECT_EQ(AppData::CurrentLevelProgress(), "");
    // Changing the language asks for its pack by itself. No Russian pack is served here, so the
    // request is counted instead of waiting for the pack.
    EXPECT_TRUE(TickUntil([&] { return RequestsFor("/QX//RU/1.0/1.json") == 1; }));
    _manager->SetContentLanguage("en");
    EXPECT_EQ(_manager->GetCurrentLangLevelIndex(), 7);
}

TEST_F(LevelsManagerTest, ContentLanguagesComeFromTheSettingsAndARussianDeviceStartsInRussian) {
    // Each row gives the setting, the languages it must yield and the one a Russian device starts
    // in. Spaces around names are dropped, and an empty or absent list means English alone.
    const struct {
        const char* settings;
        std::vector<std::string> languages;
        const char* russianDevice;
    } cases[] = {{"{}", {"en"}, "en"},
                 {R"({"content_languages": "en,ru"})", {"en", "ru"}, "ru"},
                 {R"({"content_languages": " en , ru "})", {"en", "ru"}, "ru"},
                 {R"({"content_languages": ""})", {"en"}, "en"}};
    for (const auto& c : cases) {
        SetSettings(Engine::Settings::FromText(c.settings, "test"));
        // The stored language and the locale state are both cleared in each round, or the answer
        // could come from the round before.
        AppData::SetContentLanguage("");
        _device->locale = "ru_RU";
        VxCore::Tools::LocaleTool::Reset();
        EXPECT_EQ(_manager->GetAvailableContentLanguages(), c.languages) << c.settings;
        EXPECT_EQ(_manager->GetContentLanguage(), c.russianDevice) << c.settings;
    }
    // Back to plain settings, so the last row does not leak out of the loop.
    SetSettings(Engine::Settings());
}

TEST_F(LevelsManagerTest, EachLanguagePlaysItsOwnSeriesAtItsOwnIndex) {
    Serve(1, "ru1_", 100, "RU");
    _manager->SetCurrentLangLevelIndex(4);
    _manager->SetContentLanguage("ru");
    _manager->SetCurrentLangLevelIndex(9);
    EXPECT_EQ(Lookup(_manager->GetCurrentLangLevelIndex(), "ru").LevelInfo->Key(), "ru1_9");
    // Moves the Russian index from 9 to 10 and must leave the English 4 alone, as the map at the
    // end shows.
    _manager->IncreaseLevel();
    _manager->SetContentLanguage("en");
    EXPECT_EQ(Lookup(_manager->GetCurrentLangLevelIndex()).LevelInfo->Key(), "p1_4");
    EXPECT_EQ(AppData::LangLevelIndices(), (std::map<std::string, int>{{"en", 4}, {"ru", 10}}));
}

TEST_F(LevelsManagerTest, AClosedLoadingDialogLeavesTheArrivingPackAlone) {
    // Position 50 of pack 2 (150 / 100 + 1 = 2), which has to come from the server, so the dialog
    // is sure to open.
    _manager->SetCurrentLangLevelIndex(150);
    _manager->StartLevel();
    ASSERT_EQ(OpenWindows(), std::vector<std::string>{"LoadingDialog"});
    // The cast relies on the assertion just above, which has shown that the loading dialog is the
    // one open window.
    static_cast<VxCore::Windows::LoadingDialog*>(WindowManager::Instance()->TopWindow())->CloseButtonClick();
    TickFor(0.5);
    ASSERT_TRUE(TickUntil([&] { return HasPack(2); }));
    TickFor(0.5);
    // The download is not cancelled and the pack is kept, but with the dialog gone nobody waits
    // for it, so no level opens over what the player is doing.
    EXPECT_TRUE(_windows->opened.empty());
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
}

TEST_F(LevelsManagerTest, ALevelWaitingBehindTheLoadingDialogStartsWhenItsPackArrives) {
    _manager->SetCurrentLangLevelIndex(150);
    _manager->StartLevel();
    ASSERT_EQ(OpenWindows(), std::vector<std::string>{"LoadingDialog"});
    ASSERT_TRUE(TickUntil([&] { return HasPack(2); }));
    TickFor(0.5);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
    ASSERT_EQ(_windows->opened.size(), 1u);
    EXPECT_EQ(_windows->opened[0].window, "game");
    // Index 150 is position 150 - 100 = 50 of the second pack.
    EXPECT_EQ(_windows->opened[0].key, "p2_50");
}

} // namespace
