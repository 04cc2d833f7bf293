/*
 * Checks the device services on a desktop: locale, product facts, screen, opening links and the
 * shared service set. Settings and DeviceServices hold global state, so the tests that change them
 * put the defaults back at the end. Opening a link starts a child process, and the tests use
 * harmless commands in place of a browser.
 */
#include "engine/Device/DesktopDevice.h"
#include "engine/Device/DesktopUrlOpener.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Device/RecordingUrlOpener.h"
#include "engine/Device/ScriptedDevice.h"
#include "engine/Device/ScriptedReachability.h"
#include "engine/Io/Settings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace Engine;

// The encoding after a dot and the modifier after an at sign are cut off. What remains is kept,
// but C, POSIX and an empty value become en_US.
TEST(DesktopDevice, LocaleFromEnvironmentValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "en_US"}, {"de_DE@euro", "de_DE"}, {"ru_RU.KOI8-R@x", "ru_RU"}, {"C", "en_US"},
        {"POSIX", "en_US"},       {"", "en_US"},           {"C.UTF-8", "en_US"},        {"fr", "fr"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(DesktopDevice::LocaleFromEnvironmentValue(value), expected) << value;
}

TEST(DesktopDevice, ProductFactsComeFromSettingsAndScreenFromTheWindow) {
    Settings::SetCurrent(
        Settings::FromText(R"({"product_name":"Quadrix","version":"1.0","bundle_id":"b.id"})", "inline"));
    DesktopDevice device;
    EXPECT_EQ(device.ProductName(), "Quadrix");
    EXPECT_EQ(device.Version(), "1.0");
    EXPECT_EQ(device.BundleId(), "b.id");
    EXPECT_EQ(device.Dpi(), 0.f);
    device.SetScreen({800, 600}, 96);
    EXPECT_EQ(device.ScreenSize().x, 800);
    EXPECT_EQ(device.Dpi(), 96.f);
    EXPECT_EQ(device.SafeArea(), (Rect{0, 0, 800, 600}));
    // Settings are shared by the whole process, so later tests would otherwise see this product.
    Settings::SetCurrent(Settings());
}

// The URL reaches the program as one argument, untouched by any shell.
TEST(DesktopUrlOpener, PassesTheUrlAsOneArgumentWithoutAShell) {
    const TempDir temp;
    const auto& dir = temp.Path();
    // The name holds a separator, spaces, quotes and a command substitution, which a shell would
    // split or expand.
    const auto target = dir / "a;b $(echo x) 'c'";
    // touch creates a file named after its argument, so the file shows exactly what the child
    // received.
    DesktopUrlOpener opener("touch");
    ASSERT_TRUE(opener.Open(target.string()));
    for (int i = 0; i < 5000 && !std::filesystem::exists(target); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1)); // waiting for the child, not timing it
    EXPECT_TRUE(std::filesystem::exists(target));
    // A split argument would have left several files, so one entry shows that it arrived whole.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST(DesktopUrlOpener, RefusesOptionLikeUrlsAndReportsAMissingProgram) {
    // A leading dash would let the program read the URL as an option, so Open returns false even
    // though the program exists.
    EXPECT_FALSE(DesktopUrlOpener("true").Open("--help"));
    EXPECT_FALSE(DesktopUrlOpener("true").Open(""));
    EXPECT_FALSE(DesktopUrlOpener("no-such-program-quadrix").Open("http://127.0.0.1/"));
    EXPECT_EQ(DesktopUrlOpener().Command("mailto:x@127.0.0.1"),
              (std::vector<std::string>{"xdg-open", "mailto:x@127.0.0.1"}));
}

TEST(DeviceServices, InertUntilTheApplicationInstallsItsOwn) {
    // Starts from the defaults, whatever an earlier test installed. The default opener just
    // records the URL, so nothing is launched.
    DeviceServices::Reset();
    auto& services = DeviceServices::Current();
    ASSERT_TRUE(services.device && services.urlOpener && services.reachability);
    EXPECT_TRUE(services.urlOpener->Open("http://127.0.0.1:8080/terms.html"));
    EXPECT_EQ(dynamic_cast<RecordingUrlOpener&>(*services.urlOpener).opened,
              std::vector<std::string>{"http://127.0.0.1:8080/terms.html"});

    auto reach = std::make_shared<ScriptedReachability>();
    reach->online = false;
    auto device = std::make_shared<ScriptedDevice>();
    device->locale = "ru_RU";
    // A null entry leaves the current service in place, so an application can replace some
    // services without supplying them all.
    DeviceServices::SetCurrent({device, nullptr, reach});
    EXPECT_FALSE(DeviceServices::Current().reachability->IsReachable());
    EXPECT_EQ(DeviceServices::Current().device->Locale(), "ru_RU");
    EXPECT_NE(DeviceServices::Current().urlOpener, nullptr); // kept
    DeviceServices::Reset();
    EXPECT_TRUE(DeviceServices::Current().reachability->IsReachable());
}
