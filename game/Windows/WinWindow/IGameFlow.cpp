#include "game/Windows/WinWindow/IGameFlow.h"

#include "engine/Core/Log.h"

namespace Quadrix {
namespace {

// Without an application: texts are their keys, level 0, and requests for other screens are logged.
class StandaloneGameFlow final : public IGameFlow {
public:
    std::string GetTranslation(const std::string& key) override { return key; }
    std::int32_t GetCurrentLangLevelIndex() override { return 0; }
    void StartLevel() override { Engine::Log::Warning("next level requested with no levels manager"); }
    void StartTutor() override { Engine::Log::Warning("tutorial level requested with no levels manager"); }
    void ShowMainWindow(std::function<void()>) override {
        Engine::Log::Warning("main window requested with no window manager");
    }
    VxCore::Gifts::GiftManager* GiftManager() override { return nullptr; }
};

std::shared_ptr<IGameFlow>& Installed() {
    static std::shared_ptr<IGameFlow> flow = std::make_shared<StandaloneGameFlow>();
    return flow;
}

} // namespace

IGameFlow& IGameFlow::Current() { return *Installed(); }

void IGameFlow::SetCurrent(std::shared_ptr<IGameFlow> flow) {
    Installed() = flow ? std::move(flow) : std::make_shared<StandaloneGameFlow>();
}

} // namespace Quadrix
