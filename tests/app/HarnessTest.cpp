/*
 * Drives the harness with the text commands a script would hold and judges it by the command's
 * result, the error stream and the JSON dump. The fixture hands the harness one factory for the
 * application and one for the hooks; building the application's scene runs BuildScene, which
 * stores the panel in root. The hooks read root only when they are called, so they follow the
 * scene built last.
 */
#include "app/Harness.h"

#include "app/Application.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Io/Files.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/Tools/ConnectionChecker.h"
#include "tests/support/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The harness over a one-window scene: "Panel" with two texts named "Label" (under "A" and
// "B"), a text "Title", a cell the tap-cell hook hands out, and the connectivity checker.
class HarnessTest : public ::testing::Test {
protected:
    // The data folder and the settings are process-wide, so they are replaced before the harness
    // gets its factory; an application it builds then starts on the empty folder and not on what
    // an earlier test left.
    HarnessTest() {
        Engine::Files::SetDataDir(data.Path());
        Engine::Settings::SetCurrent(Engine::Settings::FromText("{}", "test settings"));
        harness = std::make_unique<App::Harness>(
            [this] {
                App::LaunchOptions options;
                options.headless = true;
                return std::make_unique<App::Application>(options,
                                                          [this](Engine::DI::Container&) { BuildScene(); });
            },
            [this](App::Application&) { return Hooks(); }, out, err);
    }
    // The harness goes first, while the streams, root and the folder that its application and
    // callbacks use still exist.
    ~HarnessTest() override { harness.reset(); }

    void BuildScene() {
        auto& panel = Engine::GameObject::Create("Panel");
        panel.transform().Stretch();
        panel.AddComponent<VxCore::Tools::ConnectionChecker>();
        // Each label shows its parent's name, which lets a test tell the two equally named texts
        // apart.
        for (const char* parent : {"A", "B"})
            panel.AddChild(parent).AddChild("Label").AddComponent<Engine::Text>().SetText(parent);
        panel.AddChild("Title").AddComponent<Engine::Text>().SetText("Hello");
        auto& cell = panel.AddChild("Cell");
        cell.transform().SetSizeDelta({40, 40});
        cell.AddComponent<Engine::Image>();
        root = &panel;
    }
    App::HarnessHooks Hooks() {
        App::HarnessHooks hooks;
        hooks.openWindows = [this] { return std::vector<App::HarnessHooks::Window>{{"Panel", root}}; };
        // The index is recorded before it is judged, so askedCells also reveals a lookup that
        // finds nothing. Only index 0 has a cell.
        hooks.cellObject = [this](int index) {
            askedCells.push_back(index);
            return index == 0 ? root->FindChild("Cell") : nullptr;
        };
        return hooks;
    }
    nlohmann::json Dump() const { return nlohmann::json::parse(harness->Dump()); }

    TempDir data;
    std::ostringstream out, err;
    Engine::GameObject* root = nullptr;
    std::vector<int> askedCells;
    std::unique_ptr<App::Harness> harness;
};

// Numbers a command cannot carry out in reasonable time, or that would wrap to another target.
class RefusedNumbers : public HarnessTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedNumbers, PrintAnErrorAndRunNothing) {
    const double before = Dump()["time"];
    EXPECT_FALSE(harness->Execute(GetParam()));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; it also fails when nothing was printed.
    EXPECT_EQ(err.str().rfind("error: ", 0), 0u) << err.str();
    EXPECT_EQ(Dump()["time"], before) << "no frame ran";
    EXPECT_TRUE(askedCells.empty()) << "no cell was looked up";
}

// Several values are picked for how they would convert: 4294967296 is 2^32 and would become 0 in
// 32 bits, the one index that has a cell, while 1e400 is beyond a double and 100000000000000000000
// beyond 64 bits.
INSTANTIATE_TEST_SUITE_P(Harness, RefusedNumbers,
                         ::testing::Values("advance inf", "advance nan", "advance 1e9", "advance 1e400",
                                           "advance -1", "frames 1e20", "frames 100000000000000000000",
                                           "frames 216001", "tap-cell 4294967296", "tap-cell -1",
                                           "tap-word 99999999999", "wait-transfers inf"));

TEST_F(HarnessTest, NumbersInRangeStillWork) {
    EXPECT_TRUE(harness->Execute("advance 0.5"));
    EXPECT_TRUE(harness->Execute("frames 3"));
    // The clock starts at 0 and a frame lasts 1/60 s, so 0.5 + 3 / 60 = 0.55; the tolerance
    // absorbs the rounding of the added steps.
    EXPECT_NEAR(Dump()["time"].get<double>(), 0.55, 1e-9);
    EXPECT_TRUE(harness->Execute("tap-cell 0"));
    EXPECT_EQ(askedCells, std::vector<int>{0});
    EXPECT_TRUE(harness->Execute("wait-transfers 1")) << "nothing in flight: done after a few frames";
    EXPECT_TRUE(err.str().empty()) << err.str();
}

// A name that occurs once stays bare, as "Title" does. In the expect command the key is part of a
// JSON pointer, where a slash inside a key is written ~1, so B~1Label means "B/Label".
TEST_F(HarnessTest, TextsSharingANameAreKeyedByPath) {
    const auto texts = Dump()["texts"];
    EXPECT_EQ(texts, nlohmann::json::parse(R"({"A/Label": "A", "B/Label": "B", "Title": "Hello"})"));
    // The keys are what "tap" accepts.
    EXPECT_TRUE(harness->Execute("expect /texts/B~1Label \"B\""));
}

// The relaunch builds a new scene with a new checker. The 7 seconds after it give that checker
// time to probe, so a network switch that had been reset would show up as online.
TEST_F(HarnessTest, OnlineIsInTheDumpAndOutlivesARelaunch) {
    harness->Execute("advance 0.2");
    EXPECT_EQ(Dump()["online"], true) << "the first probe answered";
    harness->Execute("online off");
    EXPECT_EQ(Dump()["online"], false);
    harness->Execute("relaunch");
    harness->Execute("advance 7");
    EXPECT_EQ(Dump()["online"], false) << "the device's network stays off across a relaunch";
    harness->Execute("online on");
    harness->Execute("advance 7");
    EXPECT_EQ(Dump()["online"], true) << "probed again once the network is back";
}

// The list is an empty array, not null, before anything is opened, and it keeps the order of
// opening.
TEST_F(HarnessTest, OpenedAddressesAreInTheDump) {
    EXPECT_EQ(Dump()["opened_urls"], nlohmann::json::array());
    Engine::DeviceServices::Current().urlOpener->Open("mailto:support@127.0.0.1");
    Engine::DeviceServices::Current().urlOpener->Open("http://127.0.0.1/terms.html");
    EXPECT_EQ(Dump()["opened_urls"],
              nlohmann::json::parse(R"(["mailto:support@127.0.0.1", "http://127.0.0.1/terms.html"])"));
}

} // namespace
