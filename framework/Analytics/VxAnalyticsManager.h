#pragma once
#include "engine/Scene/Component.h"
#include "framework/Analytics/AnalyticsParameters.h"

#include <chrono>
#include <functional>
#include <string>

namespace VxCore::Analytics {

// The framework's game-event sender: keeps the per-launch bookkeeping analytics relies on
// (user id, session count, install date) and adds the standard game parameters to every
// event. Until an analytics hub is installed, events go nowhere.
class VxAnalyticsManager : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<VxAnalyticsManager>(*this);
    }

    static VxAnalyticsManager* Instance() { return _instance; }

    void Init();
    virtual AnalyticsParameters GetDefaultParameters() const;

    void SendGameStart(const AnalyticsParameters& pars, const std::string& eventName);
    void SendGameContinue(const AnalyticsParameters& pars, const std::string& eventName);
    void SendGameEnd(const AnalyticsParameters& pars, const std::string& eventName);
    void SendGameFailed(const AnalyticsParameters& pars, const std::string& eventName);
    void SendGameExit(const AnalyticsParameters& pars, const std::string& eventName);
    void AppLoad();
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters);

    // Where events go (the analytics hub); none drops them.
    using Hub = std::function<void(const std::string& eventName, const AnalyticsParameters& parameters)>;
    static void SetHub(Hub hub);

protected:
    void OnDestroy() override;

private:
    void SendWithDefaults(const AnalyticsParameters& pars, const std::string& eventName);

    static inline VxAnalyticsManager* _instance = nullptr;
    std::chrono::local_seconds _installDateTime{};
};

} // namespace VxCore::Analytics
