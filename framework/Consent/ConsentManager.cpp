/*
 * Holds the single component that turns the consent service's answers into a State and passes the
 * matching status to the adverts and the analytics hub. Init creates it, applies a stored answer
 * and starts ConsentRoutine, which pings and then asks the service for an update until
 * OnConsentInfoUpdated reports success. That callback applies the stored answer or starts
 * ShowFormRoutine, whose dialog handler stores the player's choice. SetState is the one place that
 * writes the state, so the field and the status passed on change together.
 */
#include "framework/Consent/ConsentManager.h"

#include "core/Analytics/AdsAnalytics.h"
#include "core/Platform/Interfaces/IAds.h"
#include "engine/Core/Awaitables.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/DI/ProjectContext.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/GameObject.h"
#include "framework/Consent/ConsentDialog.h"
#include "framework/Tools/ConnectionChecker.h"
#include "framework/Windows/WindowManager.h"
#include "services/Consent/ConsentService.h"

namespace VxCore {
namespace {
using Services::Consent::ConsentService;

std::string PingHost() {
    const auto& settings = Engine::Settings::Current();
    return settings.String("consent_ping_host", settings.String("ping_host", "127.0.0.1"));
}

// Whatever isn't Accepted counts as a refusal, so an answer added to the enum later would switch
// sharing off, not on.
ConsentManager::State FromAnswer(ConsentService::Answer answer) {
    return answer == ConsentService::Answer::Accepted ? ConsentManager::State::Enabled
                                                      : ConsentManager::State::Disabled;
}

} // namespace

ConsentManager::ConsentManager() = default;
ConsentManager::~ConsentManager() = default;

void ConsentManager::Init() {
    if (_instance) return;
    // The flag is static and outlives a component. Left set from an earlier one, it would end the
    // new routine after its first pass even if that update had failed.
    _consentUpdated = false;
    auto& manager = Engine::GameObject::Create("ConsentManager").AddComponent<ConsentManager>();
    _instance = &manager;
    manager._service = std::make_unique<ConsentService>(
        ConsentService::DefaultFile(), ConsentService::Options::FromSettings(Engine::Settings::Current()));
    // A stored answer holds from the first frame; without one nothing may leave until the player answers.
    const auto answer = manager._service->ConsentAnswer();
    manager.SetState(answer ? FromAnswer(*answer) : State::Unknown);
    // The service must exist by now, since the routine uses it. The handle is kept so that
    // OnConsentInfoUpdated can stop the loop.
    manager._routine = Engine::StartRoutine(manager, manager.ConsentRoutine());
}

// Works before Init too, through a short-lived service on the same default file. The state of a
// running component is left as it is.
void ConsentManager::ResetConsent() {
    if (_instance)
        _instance->_service->Reset();
    else
        ConsentService(ConsentService::DefaultFile(), {}).Reset();
    Engine::Log::Info("Consent reset: it will be asked again at the next start");
}

ConsentManager::State ConsentManager::CurrentState() {
    return _instance ? _instance->_state : State::Unknown;
}

const char* ConsentManager::StateName(State state) {
    switch (state) {
    case State::Awaiting:
        return "awaiting";
    case State::Enabled:
        return "enabled";
    case State::Disabled:
        return "disabled";
    case State::Unknown:
        break;
    }
    return "unknown";
}

// Unknown and Awaiting look the same to the receivers: both mean that no answer may be acted on
// yet.
ConsentManager::AnalyticsStatus ConsentManager::ToAnalyticsStatus(State state) {
    switch (state) {
    case State::Enabled:
        return AnalyticsStatus::Enabled;
    case State::Disabled:
        return AnalyticsStatus::Disabled;
    case State::Unknown:
    case State::Awaiting:
        break;
    }
    return AnalyticsStatus::Awaiting;
}

void ConsentManager::SetState(State state) {
    _state = state;
    const auto status = ToAnalyticsStatus(state);
    auto* container = Engine::DI::ProjectContext::Get();
    // The state is already set here, so CurrentState is right even without a container; a receiver
    // that doesn't resolve is skipped.
    if (!container) return;
    if (auto* ads = container->TryResolve<Ostrel::Core::Platform::Interfaces::IAds>())
        ads->OnShareAdsDataValueSet(status);
    // The back-ends hold uploads while the status is awaited and stop collecting once it is refused.
    if (auto* hub = container->TryResolve<CustomPlugins::AdsAndAnalytics::Ads::Scripts::AdsAnalytics>())
        hub->OnShareAnalyticsDataValueSet(status);
}

Engine::Routine ConsentManager::ConsentRoutine() {
    // Awaitables are named locals: GCC 12 mishandles temporaries with destructors in co_await.
    const Engine::WaitForSeconds pingWait{PingWaitSeconds};
    const Engine::WaitForSeconds retry{RetrySeconds};
    const Engine::NextFrame nextFrame;
    for (;;) {
        auto ping = Tools::ConnectionChecker::StartPing(PingHost());
        co_await pingWait;
        const double start = Engine::Time::Now();
        // The update is requested whether the ping finished or ran out of time. With a ping that
        // never ends, one pass takes about 1 + 10 + 10 = 21 s.
        while (!ping->IsDone() && Engine::Time::Now() - start < PingTimeoutSeconds)
            co_await nextFrame;
        ping.reset();
        _service->RequestConsentInfoUpdate([this](const std::string& error) { OnConsentInfoUpdated(error); });
        co_await retry;
        if (_consentUpdated) co_return;
    }
}

void ConsentManager::OnConsentInfoUpdated(const std::string& error) {
    // The flag stays false, so the routine makes another pass after its retry wait.
    if (!error.empty()) {
        Engine::Log::Warning("Consent information not updated: " + error);
        return;
    }
    _consentUpdated = true;
    // Nothing is left for the routine to do: ending it now rather than after its wait spares an
    // idle screen a wake-up.
    _routine.Stop();
    // When no form is required and no answer is stored, the state stays as it was.
    if (_service->IsConsentFormRequired()) {
        SetState(State::Awaiting);
        Engine::StartRoutine(*this, ShowFormRoutine());
    } else if (const auto answer = _service->ConsentAnswer()) {
        SetState(FromAnswer(*answer));
    }
}

Engine::Routine ConsentManager::ShowFormRoutine() {
    // Over the first screen, not under it: a window opened with closeOthers would take the form away.
    const Engine::WaitUntil firstScreen{[] {
        const auto* manager = Windows::WindowManager::Instance();
        return manager && !manager->OpenedWindows().empty();
    }};
    co_await firstScreen;
    auto* dialog = Windows::WindowManager::Show<ConsentDialog>(false);
    if (!dialog) {
        Engine::Log::Error("ConsentDialog could not be shown");
        co_return;
    }
    dialog->SetAnswerHandler([this](bool accepted) {
        const auto answer = accepted ? ConsentService::Answer::Accepted : ConsentService::Answer::Declined;
        _service->StoreAnswer(answer);
        SetState(FromAnswer(answer));
    });
}

void ConsentManager::OnDestroy() {
    // Clone can make further components, and the end of one of those must not unregister the
    // instance Init created.
    if (_instance == this) _instance = nullptr;
}

} // namespace VxCore
