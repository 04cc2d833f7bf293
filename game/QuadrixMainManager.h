#pragma once
#include "framework/MainManager/MainManager.h"

#include <memory>

namespace Quadrix {

class QuadrixLevelsManager;

// The game's application object: owns the levels manager and turns the session's
// interstitials off before the framework's start-up runs.
class QuadrixMainManager final : public VxCore::MainManager {
public:
    QuadrixMainManager();
    QuadrixMainManager(const QuadrixMainManager& other);
    ~QuadrixMainManager() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixMainManager>(*this);
    }

    VxCore::GameplayStrategy::Levels::ILevelsManager& LevelsManager() override;
    void Init() override;
    std::map<std::string, std::variant<int, std::string>> RemoteDefaults() const override;

private:
    std::unique_ptr<QuadrixLevelsManager> _levelsManager;
};

} // namespace Quadrix
