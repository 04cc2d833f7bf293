#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseWindow.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace VxCore::Gifts {
class GiftProgressView;
}

namespace VxCore::Windows {

struct MainWindowParts {
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Text> appName;
    Engine::Ref<Engine::Text> level;
    Engine::Ref<Gifts::GiftProgressView> giftProgressView;
};

// The main menu: the product name, the next level's number, the gift progress, Play and settings.
class MainWindow final : public Engine::WithParts<BaseWindow, MainWindowParts> {
public:
    MainWindow() = default;
    MainWindow(const MainWindow& other);
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<MainWindow>(*this); }

    void BindParts(const Parts& parts) { _parts = parts; }
    // Shows the level number and the gift progress as they are now.
    void Init();
    void Activate() override { Init(); }
    void BackButtonActionHandler() override {}

protected:
    void Awake() override;

private:
    void Play();
};

} // namespace VxCore::Windows
