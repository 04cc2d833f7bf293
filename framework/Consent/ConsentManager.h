#pragma once
#include "core/Platform/Analytics/AnalyticsStatus.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineHandle.h"
#include "engine/Scene/Component.h"

#include <memory>
#include <string>

namespace Services::Consent {
class ConsentService;
}

namespace VxCore {

// The player's advertising consent: as soon as the network answers, asks the consent service for
// an update (a ping, then the update, again every 10 s until one succeeds) and shows the consent
// form when the service requires one. The resulting status goes to the adverts' data sharing and
// to the analytics back-ends. Kept for the whole run.
class ConsentManager final : public Engine::Component {
public:
    using AnalyticsStatus = Ostrel::Core::Platform::Analytics::AnalyticsStatus;
    enum class State { Unknown, Awaiting, Enabled, Disabled };

    static constexpr double PingWaitSeconds = 1;
    // A ping that never finishes must not stall the routine for the rest of the run.
    static constexpr double PingTimeoutSeconds = 10;
    static constexpr double RetrySeconds = 10;

    ConsentManager();
    ~ConsentManager() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ConsentManager>(); }

    static void Init();
    // Forgets the stored answer, so that the next start asks again.
    static void ResetConsent();

    static ConsentManager* Instance() { return _instance; }
    static State CurrentState();
    static const char* StateName(State state);
    // The status the adverts and analytics are given for a consent state.
    static AnalyticsStatus ToAnalyticsStatus(State state);

    Services::Consent::ConsentService& Service() { return *_service; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine ConsentRoutine();
    void OnConsentInfoUpdated(const std::string& error);
    Engine::Routine ShowFormRoutine();
    void SetState(State state);

    static inline ConsentManager* _instance = nullptr;
    static inline bool _consentUpdated = false;
    std::unique_ptr<Services::Consent::ConsentService> _service;
    Engine::RoutineHandle _routine;
    State _state = State::Unknown;
};

} // namespace VxCore
