// The content server's generate mode end to end: packs made on request by the
// level generator, and the game's levels manager playing past the shipped levels
// against a server on a free loopback port.
#include "tools/content-server/ContentServer.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Device/ScriptedDevice.h"
#include "engine/Io/Prefs.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Scene.h"
#include "framework/AppData/AppData.h"
#include "framework/Localization/LocaleTool.h"
#include "framework/Windows/LevelsDialogs.h"
#include "framework/Windows/LoadingDialog.h"
#include "framework/Windows/Menu/EndOfLevelsDialog.h"
#include "framework/Windows/WindowManager.h"
#include "game/Data/QuadrixDataManager.h"
#include "game/Levels/QuadrixLevelsManager.h"
#include "tests/framework/datamanager/ContentTestSupport.h"
#include "tests/support/DialogFrame.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using VxCore::Windows::WindowManager;
// Taken from the source tree through a path fixed at build time, so the tests don't depend on the
// working directory.
const fs::path WordLists = fs::path(QUADRIX_SOURCE_DIR) / "content" / "wordlists";

// Binary mode keeps the bytes exact for comparison with an HTTP body. A file that can't be opened
// gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A server root with empty pack folders for English and Russian, generating.
struct GeneratingServer {
    // DE gets a folder like the others, yet a request for a DE pack is expected to give 404: a
    // folder alone doesn't make a language available.
    explicit GeneratingServer(std::uint64_t seed, int levelsCount = 100000) {
        for (const char* lang : {"EN", "RU", "DE"})
            fs::create_directories(root / "QX" / lang / "1.0");
        server = std::make_unique<Tools::ContentServer>(root.Path());
        server->EnableGeneration({seed, levelsCount, WordLists});
        port = server->Start(0);
    }
    httplib::Result Get(const std::string& path) const {
        httplib::Client client("127.0.0.1", port);
        // A pack may be generated while the client waits, so the read timeout is long.
        client.set_read_timeout(60);
        return client.Get(path);
    }

    // Declared before server and therefore destroyed after it, so the folder outlives the server
    // that uses it.
    TempDir root;
    std::unique_ptr<Tools::ContentServer> server;
    int port = -1;
};

TEST(GenerateModeTest, TwoServersWithTheSameSeedServeTheSamePacksAndTheShippedOnes) {
    // a and b share the seed and must agree byte for byte, while other shows that the seed really
    // matters.
    GeneratingServer a(20261223), b(20261223), other(7);
    ASSERT_GT(a.port, 0);
    for (const char* path : {"/QX/RU/1.0/6.json", "/QX/EN/1.0/6.json"}) {
        const auto fromA = a.Get(path), fromB = b.Get(path), fromOther = other.Get(path);
        ASSERT_TRUE(fromA && fromB && fromOther) << path;
        ASSERT_EQ(fromA->status, 200) << path;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole packs.
        EXPECT_TRUE(fromA->body == fromB->body) << path;
        EXPECT_FALSE(fromA->body == fromOther->body) << path;
        // substr(1) drops the leading slash. With it the path would be absolute, and joining would
        // discard the root folder.
        EXPECT_TRUE(fromA->body == ReadFile(a.root.Path() / std::string(path).substr(1)))
            << "written under the root";
    }
    // The shipped packs came from the same generator and seed.
    const auto shipped = a.Get("/QX/RU/1.0/2.json");
    ASSERT_TRUE(shipped);
    // This holds only for the seed given to a, so a change to the generator, the word lists or the
    // seed that alters this pack also means new shipped files.
    EXPECT_TRUE(shipped->body == ReadFile(fs::path(QUADRIX_SOURCE_DIR) / "content/server/QX/RU/1.0/2.json"));
}

TEST(GenerateModeTest, RequestsForOnePackAtOnceMakeItOnceAndLaterOnesReadTheFile) {
    GeneratingServer s(11);
    // Sized before the threads start and never resized, so each thread can write to its own string
    // through a reference without a lock.
    std::vector<std::string> bodies(6);
    std::vector<std::thread> clients;
    for (auto& body : bodies)
        clients.emplace_back([&s, &body] {
            // A failed request leaves the string empty, which the checks after the joins would
            // notice.
            if (auto res = s.Get("/QX/EN/1.0/9.json"); res && res->status == 200) body = res->body;
        });
    for (auto& c : clients)
        c.join();
    EXPECT_FALSE(bodies[0].empty());
    // One distinct value, together with a first body that isn't empty, means that all six clients
    // got the same pack.
    EXPECT_EQ(std::set<std::string>(bodies.begin(), bodies.end()).size(), 1u);
    EXPECT_EQ(s.server->Generator()->Made(), 1);
    EXPECT_EQ(s.Get("/QX/EN/1.0/9.json")->body, bodies[0]);
    // The count is still 1 after a seventh request, so that one was answered without generating
    // again.
    EXPECT_EQ(s.server->Generator()->Made(), 1);
}

TEST(GenerateModeTest, BadPackRequestsAre404AndWriteNothing) {
    GeneratingServer s(3, 1000);
    // Counts folders as well as files at every depth, so a stray folder made for a refused request
    // would show up too.
    const auto files = [&s] {
        return std::distance(fs::recursive_directory_iterator(s.root.Path()),
                             fs::recursive_directory_iterator());
    };
    const auto before = files();
    // With 1000 levels pack 11 lies past the end. The others are a zero, a non-number, a negative
    // number, an unknown version, a language that can't be generated, an encoded climb out of the
    // folder and a language without a folder.
    for (const char* path :
         {"/QX/EN/1.0/11.json", "/QX/EN/1.0/0.json", "/QX/EN/1.0/x.json", "/QX/EN/1.0/-1.json",
          "/QX/EN/2.0/1.json", "/QX/DE/1.0/1.json", "/QX/EN/..%2f..%2f1.0/1.json", "/QX/FR/1.0/1.json"}) {
        const auto res = s.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
    EXPECT_EQ(files(), before);
    EXPECT_EQ(s.server->Generator()->Made(), 0);
    const auto values = s.Get("/remote-config.json");
    ASSERT_TRUE(values);
    // The count is served as a string, not a number, which is why the fixture below converts it
    // with stoi.
    EXPECT_EQ(nlohmann::json::parse(values->body).at("levels_count"), "1000");
}

// The game asks a generating server for pack 4, 5, ... as the player goes.
class PlayingPastTheShippedLevels : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        _prefs = std::make_unique<Engine::Prefs>(_data.Path() / "prefs.db");
        // Prefs keeps a plain pointer to the object that _prefs owns, so TearDown clears it before
        // destroying the object.
        Engine::Prefs::SetCurrent(_prefs.get());
        Engine::DeviceServices::SetCurrent({std::make_shared<Engine::ScriptedDevice>(), nullptr, nullptr});
        VxCore::Tools::LocaleTool::Reset();
        Quadrix::QuadrixLevelsManager::ResetLevels();
        Engine::GameObject& windows = Engine::GameObject::Create("Windows");
        Engine::GameObject::Create("WindowManager").AddComponent<WindowManager>().SetWindowsParent(windows);
        RegisterDialog<VxCore::Windows::LoadingDialog>();
        RegisterDialog<VxCore::Windows::EndOfLevelsDialog>();
        ASSERT_GT(_server.port, 0);
        const auto values = _server.Get("/remote-config.json");
        ASSERT_TRUE(values);
        _levelsCount = std::stoi(nlohmann::json::parse(values->body).at("levels_count").get<std::string>());
        // Points the data manager at the test server. The version must match the "1.0" folder made
        // by GeneratingServer, and any other key reads as empty.
        _content->SetRemoteValueReader([this](std::string_view key) -> std::string {
            if (key == "levels_url") return "http://127.0.0.1:" + std::to_string(_server.port) + "/QX/";
            if (key == "levels_version") return "1.0";
            return {};
        });
        _manager = std::make_unique<Quadrix::QuadrixLevelsManager>(
            _content.get(), _windows, std::make_shared<VxCore::Windows::LevelsDialogs>());
        // The count is read through a callback capturing this, so the manager must not outlive the
        // fixture.
        _manager->SetRemoteValues({[this] { return _levelsCount; }, [] { return std::string(); },
                                   [] { return true; }, [] { return true; }});
    }
    // Takes things down from the user to the used: the manager goes before the content it points
    // to, and the global registries are emptied before the base class cleans up.
    void TearDown() override {
        _manager.reset();
        _content.reset();
        Quadrix::QuadrixLevelsManager::ResetLevels();
        Engine::Resources::Clear();
        Engine::DeviceServices::Reset();
        VxCore::Tools::LocaleTool::Reset();
        Engine::Prefs::SetCurrent(nullptr);
        _prefs.reset();
        ContentTest::TearDown();
    }
    // Registers a factory under the type's simple name, the same name given to the object it
    // builds. Each call makes a new dialog with its frame and a working close button.
    template <typename T> static void RegisterDialog() {
        Engine::Resources::Register(WindowManager::SimpleTypeName(typeid(T)), [] {
            auto root = Engine::GameObject::Make(WindowManager::SimpleTypeName(typeid(T)));
            auto& dialog = root->template AddComponent<T>();
            Engine::GameObject& close = BuildDialogFrame(*root, dialog).AddChild("_closeButton");
            close.AddComponent<Engine::Image>();
            dialog.SetCloseButton(close.AddComponent<Engine::Button>());
            return root;
        });
    }
    bool LoadingDialogOpen() const {
        for (const auto& w : WindowManager::Instance()->OpenedWindows())
            if (w->TypeName() == "LoadingDialog") return true;
        return false;
    }

    // Stands in for the game's windows. The interstitial reports itself closed at once so that the
    // start goes on, and game windows are only recorded. A level opened as a tutorial is not
    // recorded, so the wait in the test would fail.
    struct Windows final : Quadrix::IQuadrixLevelWindows {
        void ShowGameStartInterstitial(std::function<void()> closed) override { closed(); }
        void OpenGameWindow(int, const Quadrix::QuadrixLevelInfo& info,
                            std::optional<Quadrix::QuadrixLevelData>) override {
            opened.push_back(info);
        }
        void OpenTutorialWindow(int, const Quadrix::QuadrixLevelInfo&,
                                std::optional<Quadrix::QuadrixLevelData>) override {}
        std::vector<Quadrix::QuadrixLevelInfo> opened;
    };

    Engine::Scene _scene;
    GeneratingServer _server{20261223};
    std::unique_ptr<Engine::Prefs> _prefs;
    std::unique_ptr<Quadrix::QuadrixDataManager> _content = std::make_unique<Quadrix::QuadrixDataManager>();
    std::shared_ptr<Windows> _windows = std::make_shared<Windows>();
    std::unique_ptr<Quadrix::QuadrixLevelsManager> _manager;
    int _levelsCount = 0;
};

TEST_F(PlayingPastTheShippedLevels, EachLevelOpensAfterOneLoadingDialogAtMost) {
    EXPECT_EQ(_levelsCount, 100000);
    for (const int index : {300, 401, 1000}) {
        // Emptied for each level, so that the size check below counts only the windows of this
        // start.
        _windows->opened.clear();
        _manager->SetCurrentLangLevelIndex(index);
        _manager->StartLevel();
        // Either it started at once or the loading dialog waits for the pack, then closes by itself.
        ASSERT_TRUE(TickUntil([&] { return !_windows->opened.empty(); }, 120)) << index;
        EXPECT_FALSE(LoadingDialogOpen()) << index;
        ASSERT_EQ(_windows->opened.size(), 1u) << index;
        const auto& level = _windows->opened.front();
        // The index is padded to four digits: 300 gives "en_0300" and 1000 stays "en_1000". An
        // index above 9999 would make the padding length wrap around.
        EXPECT_EQ(level.Key(),
                  "en_" + std::to_string(index).insert(0, 4 - std::to_string(index).size(), '0'));
        EXPECT_EQ(level.FieldSize, 10) << index;
        EXPECT_EQ(level.Complexity, Quadrix::LevelComplexity::VeryHard) << index;
    }
}

} // namespace
