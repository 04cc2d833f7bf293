/*
 * Installs the debug panel's bindings into a fresh container and checks when they appear: without
 * RT_DEV they depend on the development setting, with RT_DEV they are there even when it is off.
 * The last test then walks through the console's options and uses each one with no ad service
 * present.
 */
#include "framework/DebugPanel/DebugPanelInstaller.h"
#include "framework/DebugPanel/DebugPanelInitializer.h"

#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/Scene.h"
#include "services/DebugConsole/DebugConsole.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using Services::DebugConsole::DebugConsole;
using VxCore::DebugPanel::DebugPanelInitializer;
using VxCore::DebugPanel::DebugPanelInstaller;

class DebugPanelInstallerTest : public SceneFixture {
protected:
    // The setting has to be current before the installer runs, and the container is built only
    // after the bindings are in, so call this once per test before resolving anything.
    void Install(bool development) {
        Engine::Settings::SetCurrent(Engine::Settings::FromText(
            development ? R"({"development": true})" : R"({"development": false})", "test"));
        DebugPanelInstaller().InstallBindings(_container);
        _container.Build();
    }
    // The current settings are shared by the whole process, so they are emptied for the tests that
    // follow.
    void TearDown() override { Engine::Settings::SetCurrent({}); }

    Engine::DI::Container _container;
};

#ifndef RT_DEV
TEST_F(DebugPanelInstallerTest, AReleaseBuildBindsNothing) {
    Install(false);
    EXPECT_EQ(_container.TryResolve<DebugConsole>(), nullptr);
    EXPECT_EQ(_container.TryResolve<DebugPanelInitializer>(), nullptr);
}
#else
// A development build is one whatever the setting says.
TEST_F(DebugPanelInstallerTest, ADevelopmentBuildBindsThePanelWithTheSettingOff) {
    Install(false);
    EXPECT_NE(_container.TryResolve<DebugConsole>(), nullptr);
    EXPECT_NE(_container.TryResolve<DebugPanelInitializer>(), nullptr);
}
#endif

// Without an ad service every option is still there and pressing any of them is harmless.
TEST_F(DebugPanelInstallerTest, DevelopmentListsEveryOptionInOrderAndToleratesMissingServices) {
    Install(true);
    auto* console = _container.TryResolve<DebugConsole>();
    ASSERT_NE(console, nullptr);
    std::vector<std::string> names;
    for (const auto& option : console->Options()) {
        names.push_back(option.category + "/" + option.name);
        if (option.IsToggle()) {
            option.set(true);
            // With no ad service behind it, a toggle has nothing to switch and still reads false
            // after being set to true.
            EXPECT_FALSE(option.get());
        } else {
            option.press();
        }
    }
    // One comparison covers names, number and order, so a new option has to be entered here at its
    // place.
    EXPECT_EQ(names, (std::vector<std::string>{"Ads/IsSkipRewardedVideo", "Ads/IsSkipInterstitial",
                                               "Ads/ShowRewardedVideo", "Ads/DisplayBanner", "Ads/HideBanner",
                                               "Ads/ShowInterstitial", "Ads/ClearInterstitialTimer",
                                               "Analytics/TestEvent"}));
}

} // namespace
